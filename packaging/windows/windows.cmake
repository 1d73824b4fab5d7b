# The program's icon in Explorer and its version on the file's Details tab.
set(ORVALIN_ICON_FILE ${PROJECT_SOURCE_DIR}/assets/icons/kestra-orvalin.ico)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/kestra-orvalin.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.rc @ONLY)
target_sources(kestra-orvalin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kestra-orvalin.rc)
