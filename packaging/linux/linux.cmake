# Desktop integration where the freedesktop.org conventions apply: the menu entry, the icon in
# the hicolor theme, the file type of saved readings (so a double-click opens one), the
# AppStream metainfo for software centres, the manual page and the licence.
set(linux_dir ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/kestra-orvalin)

# The menu entry, the software centres' description and the file type, in every language of the
# program's catalogues: the templates hold the English, translate.cmake adds each language.
set(catalogue_pairs)
foreach(language ${ORVALIN_LANGUAGES})
    list(APPEND catalogue_pairs
         ${language}=${PROJECT_SOURCE_DIR}/translations/kestra-orvalin_${language}.ts)
endforeach()
list(JOIN catalogue_pairs "," catalogue_pairs)
set(desktop_files)
foreach(file ${ORVALIN_APP_ID}.desktop ${ORVALIN_APP_ID}.metainfo.xml ${ORVALIN_APP_ID}.mime.xml)
    add_custom_command(
        OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${linux_dir}/${file}.in
                -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${file} -DCATALOGUES=${catalogue_pairs}
                -P ${linux_dir}/translate.cmake
        DEPENDS ${linux_dir}/${file}.in ${linux_dir}/translate.cmake ${ORVALIN_CATALOGUES}
        COMMENT "Writing ${file} in every language"
        VERBATIM)
    list(APPEND desktop_files ${CMAKE_CURRENT_BINARY_DIR}/${file})
endforeach()
add_custom_target(orvalin_desktop_files ALL DEPENDS ${desktop_files})
# Building just the program must be enough to install it.
add_dependencies(kestra-orvalin orvalin_desktop_files)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ORVALIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ORVALIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ORVALIN_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ORVALIN_APP_ID}.xml)

set(icons ${PROJECT_SOURCE_DIR}/assets/icons)
foreach(size 16 22 24 32 48 64 128 256)
    if(EXISTS ${icons}/kestra-orvalin-${size}.png)
        install(FILES ${icons}/kestra-orvalin-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${ORVALIN_APP_ID}.png)
    endif()
endforeach()
if(EXISTS ${icons}/kestra-orvalin.svg)
    install(FILES ${icons}/kestra-orvalin.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${ORVALIN_APP_ID}.svg)
endif()

# The manual page and the changelog go compressed, as Debian's policy wants; -n keeps the
# name and time out of the archive so the package is the same from build to build.
configure_file(${linux_dir}/kestra-orvalin.1.in ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.1
               @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
               ${CMAKE_CURRENT_BINARY_DIR}/changelog COPYONLY)
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
    set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.1.gz
                ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(
        OUTPUT ${gzipped}
        COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.1
                ${CMAKE_CURRENT_BINARY_DIR}/changelog
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.1
                ${CMAKE_CURRENT_BINARY_DIR}/changelog
        COMMENT "Compressing the manual page and the changelog"
        VERBATIM)
    add_custom_target(orvalin_compressed_docs ALL DEPENDS ${gzipped})
    # Building just the program must be enough to install it.
    add_dependencies(kestra-orvalin orvalin_compressed_docs)
    set(suffix .gz)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.1${suffix}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/changelog${suffix}
        DESTINATION ${doc_dir})

# A real install (not a staging one for a package, whose caches dpkg's triggers rebuild)
# refreshes the file-type database, without which the desktop does not know ".orv", and the
# desktop entries' cache of file types.
option(ORVALIN_REFRESH_DESKTOP_CACHES
       "Rebuild the MIME and desktop caches under the prefix at install time" ON)
if(ORVALIN_REFRESH_DESKTOP_CACHES)
    find_program(UPDATE_MIME_DATABASE update-mime-database)
    find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
    configure_file(${linux_dir}/refresh-caches.cmake.in
                   ${CMAKE_CURRENT_BINARY_DIR}/refresh-caches.cmake @ONLY)
    install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/refresh-caches.cmake)
endif()
