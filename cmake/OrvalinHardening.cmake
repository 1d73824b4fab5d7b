# What distributions expect of a build: hardening flags, a switch to build the update reminder
# out, and a date for reproducible packages.

# The stack protector, _FORTIFY_SOURCE in optimised builds and full RELRO with bind-now, on GCC
# and Clang. A packager's own choice of _FORTIFY_SOURCE in CXXFLAGS is left to stand.
option(ORVALIN_HARDENING "Build with the stack protector, _FORTIFY_SOURCE and full RELRO" ON)
if(ORVALIN_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
    add_compile_options(-fstack-protector-strong)
    # Fortifying needs the optimiser, and the sanitizers bring checks of their own.
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE" AND NOT ORVALIN_SANITIZE AND NOT ORVALIN_FUZZ)
        # Some compilers define it already; say which level this build means.
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                            $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    endif()
    if(NOT APPLE AND NOT WIN32)
        add_link_options(LINKER:-z,relro,-z,now)
    endif()
endif()

# Distributions that deliver updates themselves build the reminder out.
option(ORVALIN_UPDATE_REMINDER "Remind the user now and then that an update may exist" ON)

# Packages carry this date (file times, the changelog) instead of the build's, so that two
# builds of one tree give the same bytes: SOURCE_DATE_EPOCH when the builder sets it, otherwise
# the last commit's time, or, in a tree without git (an unpacked release tarball, whose files
# carry that commit's time), the time of this tree's top CMakeLists.txt.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ORVALIN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(ORVALIN_SOURCE_DATE_EPOCH "")
    find_package(Git QUIET)
    if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE ORVALIN_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT ORVALIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt ORVALIN_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()
