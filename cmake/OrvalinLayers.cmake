# Each layer is one library whose code sees its own headers and those of the layers below it,
# never those above: a layer's include root holds nothing but a link to its own folder, and the
# roots of lower layers arrive with the libraries it links. An include against the direction
# then fails to compile.
function(orvalin_layer_includes target layer)
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    if(NOT IS_SYMLINK ${root}/${layer})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC
             RESULT failed)
        if(failed)
            # Without links (some Windows set-ups) every layer sees every folder; the include
            # scan among the tests still guards the direction.
            message(WARNING "No link for the ${layer} layer (${failed}); its headers are shared")
            set(root ${PROJECT_SOURCE_DIR})
        endif()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
