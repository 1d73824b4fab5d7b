cmake_minimum_required(VERSION 3.25)
# Stages an install as a package would and validates what the desktop and software centres
# read: the menu entry, and the AppStream metainfo together with its entry and icons.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "the staged install failed")
endif()
set(usr ${STAGE}/usr)

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${usr}/share/applications/${ID}.desktop
                RESULT_VARIABLE invalid)
if(invalid)
    message(FATAL_ERROR "desktop-file-validate refused the menu entry")
endif()

# --no-net: the screenshots live on the project's web site, which a build need not reach.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --pedantic --no-net ${usr}
                RESULT_VARIABLE invalid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(invalid)
    message(FATAL_ERROR "appstreamcli refused the metainfo:\n${report}")
endif()
# The one pedantic note allowed is the mixed-case id, explained in the metainfo itself.
string(REGEX MATCHALL "\n *[EWIP]: [^\n]*" notes "\n${report}")
foreach(note ${notes})
    if(NOT note MATCHES "cid-contains-uppercase-letter")
        message(FATAL_ERROR "appstreamcli:${note}")
    endif()
endforeach()

# The newest release the software centre shows is the version being built.
file(READ ${usr}/share/metainfo/${ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
    message(FATAL_ERROR "the metainfo lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the project ${VERSION}")
endif()
