# Installs the program into a scratch prefix and checks that the desktop finds what it needs:
# the program, its menu entry, its icons and the saved-reading file type.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/kestra-orvalin share/applications/kestra-orvalin.desktop
             share/mime/packages/kestra-orvalin.xml)
foreach(size 16 22 24 32 48 64 128 256)
    if(EXISTS ${SOURCE}/assets/icons/kestra-orvalin-${size}.png)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kestra-orvalin.png)
    endif()
endforeach()
if(EXISTS ${SOURCE}/assets/icons/kestra-orvalin.svg)
    list(APPEND expected share/icons/hicolor/scalable/apps/kestra-orvalin.svg)
endif()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(READ ${PREFIX}/share/applications/kestra-orvalin.desktop entry)
foreach(line "Exec=kestra-orvalin %f" "Icon=kestra-orvalin"
             "MimeType=application/x-kestra-orvalin;")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks: ${line}")
    endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/kestra-orvalin.desktop
                    RESULT_VARIABLE invalid)
    if(invalid)
        message(FATAL_ERROR "desktop-file-validate refused the entry")
    endif()
endif()

find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} ${PREFIX}/share/mime RESULT_VARIABLE failed)
    file(READ ${PREFIX}/share/mime/globs2 globs)
    string(FIND "${globs}" "application/x-kestra-orvalin:*.orv" at)
    if(failed OR at EQUAL -1)
        message(FATAL_ERROR "the .orv file type is not recognised")
    endif()
endif()
