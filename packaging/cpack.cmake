# "cpack -G DEB" in the build folder makes the Debian package; elsewhere CPack's default
# archive generators apply. Only the DEB package is built and checked (on Debian 12).
set(CPACK_PACKAGE_NAME kestra-orvalin)
set(CPACK_PACKAGE_VENDOR "The Kestra Orvalin developers")
set(CPACK_PACKAGE_CONTACT "The Kestra Orvalin developers <developers@kestraorvalin.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rune stone and tarot card reading from a date of birth")
# Debian shows the description as it is written: lines under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kestra Orvalin finds the sun sign from a name and a date of birth and shows"
    "a reading: the sign's rune stone and tarot card, and its favourable planet"
    "with that planet's rune stone and card. A reading can be printed as a report"
    "and saved as a small .orv file that opens again with a double-click.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The staging tree keeps the modes a package needs, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Qt's Wayland plugin lets the program run natively, sharp at any scale, on a Wayland session;
# without it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Qt's own catalogues, so the standard buttons and the file and print dialogs speak the same
# language as the program; shlibdeps adds the libraries to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The package brings no maintainer scripts: dpkg's triggers rebuild the MIME, desktop and
# icon caches when files land in their folders.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# cpack runs later, in the builder's environment: without a SOURCE_DATE_EPOCH of its own it
# takes the sources' date, so the package's file times and so its bytes depend on the tree alone.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-project.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "    set(ENV{SOURCE_DATE_EPOCH} \"${ORVALIN_SOURCE_DATE_EPOCH}\")\n"
     "endif()\n")

include(CPack)
