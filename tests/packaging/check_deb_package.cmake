cmake_minimum_required(VERSION 3.25)
# Builds the Debian package with CPack into a scratch folder and checks what dpkg and a
# software centre will see: the control fields, the file list, no maintainer scripts, a
# stripped program, the changelog's version, and lintian's verdict where lintian exists.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB deb ${OUT}/kestra-orvalin_*.deb)
if(failed OR NOT deb)
    message(FATAL_ERROR "cpack -G DEB failed:\n${log}")
endif()

# Made again from the same build, a second or more later: the same bytes, whatever the clock
# says (the package takes its times from the sources).
file(REMOVE_RECURSE ${OUT}-again)
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT}-again
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB again ${OUT}-again/kestra-orvalin_*.deb)
if(failed OR NOT again)
    message(FATAL_ERROR "the second cpack -G DEB failed:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${deb} ${again} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "two packages of one build differ: ${deb} and ${again}")
endif()
file(REMOVE_RECURSE ${OUT}-again)

function(deb_output out)
    execute_process(COMMAND ${DPKG_DEB} ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE text
                    ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "dpkg-deb ${ARGN}: ${error}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Control fields: exact where they are ours, and the dependencies shlibdeps must find.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(name ${deb} NAME)
if(NOT name STREQUAL "kestra-orvalin_${VERSION}_${arch}.deb")
    message(FATAL_ERROR "unexpected package file name: ${name}")
endif()
foreach(pair "Package=kestra-orvalin" "Version=${VERSION}" "Architecture=${arch}"
             "Section=utils" "Priority=optional" "Homepage=https://www.kestraorvalin.com"
             "Maintainer=The Kestra Orvalin developers <developers@kestraorvalin.com>")
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} field)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 want)
    deb_output(got -f ${deb} ${field})
    string(STRIP "${got}" got)
    if(NOT got STREQUAL want)
        message(FATAL_ERROR "${field}: '${got}', expected '${want}'")
    endif()
endforeach()
deb_output(depends -f ${deb} Depends)
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
    endif()
endforeach()
# The hand-over socket is the system's own: the toolkit's network library is not needed.
if(depends MATCHES "libqt6network6")
    message(FATAL_ERROR "Depends names the network library: ${depends}")
endif()
deb_output(recommends -f ${deb} Recommends)
string(STRIP "${recommends}" recommends)
if(NOT recommends MATCHES "(^|, )qt6-wayland($|,| )")
    message(FATAL_ERROR "Recommends lacks qt6-wayland: '${recommends}'")
endif()
if(NOT depends MATCHES "(^|, )qt6-translations-l10n(,|$)")
    message(FATAL_ERROR "Depends lacks Qt's catalogues (qt6-translations-l10n): ${depends}")
endif()
deb_output(description -f ${deb} Description)
string(REGEX MATCHALL "[^\n]+" lines "${description}")
foreach(line ${lines})
    string(LENGTH "${line}" length)
    if(length GREATER 80)
        message(FATAL_ERROR "description line longer than 80 columns: ${line}")
    endif()
endforeach()

# The files, all under /usr, and nothing a package must not carry (caches dpkg's triggers
# build, files of the build tree).
deb_output(listing -c ${deb})
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" files "${listing}")
string(REPLACE "\n" "" files "${files}")
set(expected ./usr/bin/kestra-orvalin ./usr/share/applications/${ID}.desktop
             ./usr/share/metainfo/${ID}.metainfo.xml ./usr/share/mime/packages/${ID}.xml
             ./usr/share/icons/hicolor/48x48/apps/${ID}.png
             ./usr/share/icons/hicolor/scalable/apps/${ID}.svg
             ./usr/share/man/man1/kestra-orvalin.1.gz ./usr/share/doc/kestra-orvalin/copyright
             ./usr/share/doc/kestra-orvalin/changelog.gz)
foreach(file ${expected})
    if(NOT file IN_LIST files)
        message(FATAL_ERROR "the package lacks ${file}:\n${listing}")
    endif()
endforeach()
foreach(file ${files})
    if(NOT file MATCHES "^\\./usr/(bin|share/(applications|metainfo|mime/packages|icons/hicolor|man/man1|doc/kestra-orvalin))/")
        message(FATAL_ERROR "the package should not carry ${file}")
    endif()
endforeach()

# No maintainer scripts: the control archive holds only the control file and the checksums.
file(REMOVE_RECURSE ${OUT}/control ${OUT}/root)
deb_output(ignored -e ${deb} ${OUT}/control)
file(GLOB control RELATIVE ${OUT}/control ${OUT}/control/*)
list(SORT control)
if(NOT control STREQUAL "control;md5sums")
    message(FATAL_ERROR "unexpected control members: ${control}")
endif()

# The program is stripped, and the changelog's newest entry is this version.
deb_output(ignored -x ${deb} ${OUT}/root)
execute_process(COMMAND ${READELF} -S ${OUT}/root/usr/bin/kestra-orvalin OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.symtab|\\.debug_")
    message(FATAL_ERROR "the program in the package is not stripped")
endif()
# Hardened as distributions expect: full RELRO with bind-now, and the stack protector.
execute_process(COMMAND ${READELF} -ldW --dyn-syms ${OUT}/root/usr/bin/kestra-orvalin
                OUTPUT_VARIABLE elf)
foreach(mark "GNU_RELRO" "BIND_NOW" "__stack_chk_fail")
    if(HARDENED AND NOT elf MATCHES "${mark}")
        message(FATAL_ERROR "the program is built without ${mark}")
    endif()
endforeach()
execute_process(COMMAND gzip -dc ${OUT}/root/usr/share/doc/kestra-orvalin/changelog.gz
                OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^kestra-orvalin \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog does not begin with version ${VERSION}")
endif()

if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${deb} RESULT_VARIABLE failed
                    OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(failed)
        message(FATAL_ERROR "lintian:\n${report}")
    endif()
endif()
