# Installs the program into a scratch prefix and checks that the desktop finds what it needs:
# the program, its menu entry, its icons, its software-centre description and the
# saved-reading file type, all under the one application id.
set(id com.kestraorvalin.KestraOrvalin)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/kestra-orvalin share/applications/${id}.desktop
             share/metainfo/${id}.metainfo.xml share/mime/packages/${id}.xml
             share/man/man1/kestra-orvalin.1.gz share/doc/kestra-orvalin/copyright
             share/doc/kestra-orvalin/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    if(EXISTS ${SOURCE}/assets/icons/kestra-orvalin-${size}.png)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
    endif()
endforeach()
if(EXISTS ${SOURCE}/assets/icons/kestra-orvalin.svg)
    list(APPEND expected share/icons/hicolor/scalable/apps/${id}.svg)
endif()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(READ ${PREFIX}/share/applications/${id}.desktop entry)
foreach(line "Exec=kestra-orvalin %f" "Icon=${id}" "MimeType=application/x-kestra-orvalin;")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks: ${line}")
    endif()
endforeach()

# A real install refreshes the file-type database itself, so a double-click works at once;
# the glob is case-sensitive because the program opens only a lower-case ".orv".
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
    if(NOT EXISTS ${PREFIX}/share/mime/globs2)
        message(FATAL_ERROR "cmake --install did not refresh the MIME database")
    endif()
    file(READ ${PREFIX}/share/mime/globs2 globs)
    string(FIND "${globs}" "application/x-kestra-orvalin:*.orv:cs\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the .orv file type is not recognised case-sensitively")
    endif()
endif()

# A staged install (DESTDIR, as packagers do) must leave the caches to the system.
set(staged ${PREFIX}-staged)
file(REMOVE_RECURSE ${staged})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${staged}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed OR NOT EXISTS ${staged}/usr/share/mime/packages/${id}.xml)
    message(FATAL_ERROR "the staged install failed")
endif()
foreach(cache share/mime/mime.cache share/applications/mimeinfo.cache)
    if(EXISTS ${staged}/usr/${cache})
        message(FATAL_ERROR "a staged install wrote ${cache}")
    endif()
endforeach()
