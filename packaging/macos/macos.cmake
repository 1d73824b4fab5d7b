# The bundle's Info.plist: names, version and the .orv document type, so Finder opens saved
# readings with the program.
set_target_properties(kestra-orvalin PROPERTIES
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_SOURCE_DIR}/macos/Info.plist.in
    MACOSX_BUNDLE_BUNDLE_NAME "Kestra Orvalin"
    MACOSX_BUNDLE_GUI_IDENTIFIER ${ORVALIN_APP_ID}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_COPYRIGHT "Copyright (c) 2026 The Kestra Orvalin developers. MIT licence.")
