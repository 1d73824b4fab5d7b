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

# orvalin_add_module(<layer> OUTPUT_NAME <name> SOURCES <file>... LIBRARIES <library>...)
# One of the program's own modules: a Qt plug-in the program loads itself the first time it
# needs it (platform/modules.h), so that no start pays for the libraries it brings. Makes
# orvalin_<layer>, built where the program looks for it (beside the executable, or in the
# bundle's PlugIns folder on macOS), and
# orvalin_<layer>_api for those that load it: the module's headers and its file's name as
# ORVALIN_<LAYER>_MODULE.
function(orvalin_add_module layer)
    cmake_parse_arguments(M "" "OUTPUT_NAME" "SOURCES;LIBRARIES" ${ARGN})
    set(target orvalin_${layer})
    add_library(${target} MODULE ${M_SOURCES})
    orvalin_layer_includes(${target} ${layer})
    target_link_libraries(${target} PRIVATE ${M_LIBRARIES})
    if(UNIX AND NOT APPLE)
        # A shared object names the C library even when it calls nothing of it itself (lintian).
        target_link_options(${target} PRIVATE LINKER:--no-as-needed)
    endif()
    set(output ${CMAKE_BINARY_DIR}/app)
    if(APPLE)
        set(output ${CMAKE_BINARY_DIR}/app/kestra-orvalin.app/Contents/PlugIns)
    endif()
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${M_OUTPUT_NAME}
        LIBRARY_OUTPUT_DIRECTORY ${output}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)

    add_library(${target}_api INTERFACE)
    orvalin_layer_includes(${target}_api ${layer})
    string(TOUPPER ${layer} upper)
    target_compile_definitions(${target}_api INTERFACE
        ORVALIN_${upper}_MODULE="$<TARGET_FILE_NAME:${target}>")
endfunction()
