# Fails when a catalogue in translations/ is out of step with the sources: an entry left
# unfinished, one whose text the sources no longer have, or a source text with no entry.
# lupdate is run on a copy of each language's catalogue: a new source text comes out
# unfinished, a vanished one as vanished, so both show up the same way as a stale entry.
# Run as: cmake -DLUPDATE=… -DLCONVERT=… -DSOURCE_DIR=… -DWORK=… -P check_catalogues.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB catalogues ${SOURCE_DIR}/translations/*.ts)
if(NOT catalogues)
    message(FATAL_ERROR "no catalogue in ${SOURCE_DIR}/translations")
endif()

set(languages)
foreach(ts ${catalogues})
    string(REGEX MATCH "_([a-z][a-z])\\.ts$" found ${ts})
    if(NOT found)
        message(FATAL_ERROR "${ts}: the name does not end in _<language>.ts")
    endif()
    list(APPEND languages ${CMAKE_MATCH_1})
    list(APPEND files_${CMAKE_MATCH_1} ${ts})
endforeach()
list(REMOVE_DUPLICATES languages)

set(sources)
foreach(layer engine persistence platform ui app print)
    list(APPEND sources ${SOURCE_DIR}/${layer})
endforeach()

set(problems "")
foreach(language ${languages})
    # A language may still come in more than one file; the sources are checked against them
    # together.
    set(copy ${WORK}/${language}.ts)
    set(inputs)
    foreach(ts ${files_${language}})
        file(READ ${ts} text)
        foreach(kind unfinished vanished obsolete)
            string(REGEX MATCHALL "type=\"${kind}\"" hits "${text}")
            list(LENGTH hits count)
            if(count GREATER 0)
                string(APPEND problems "${ts}: ${count} ${kind} entries as committed\n")
            endif()
        endforeach()
        list(APPEND inputs -i ${ts})
    endforeach()
    execute_process(COMMAND ${LCONVERT} ${inputs} -o ${copy} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lconvert failed on the ${language} catalogues")
    endif()
    execute_process(COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h ${sources}
                            -ts ${copy}
                    RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "lupdate failed on the ${language} catalogue:\n${errors}")
    endif()
    file(STRINGS ${copy} lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "<source>(.*)")
            set(source "${CMAKE_MATCH_1}…")
        elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            string(APPEND problems "${language}: ${CMAKE_MATCH_1}: ${source}\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Catalogues out of step with the sources "
                        "(build the update_translations target, then translate):\n${problems}")
endif()
message(STATUS "catalogues complete: ${languages}")
