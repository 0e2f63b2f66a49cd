# The game finds share/faceton/assets from its own place, so the prefix can be moved as a whole.
install(TARGETS faceton DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets" DESTINATION share/faceton)
install(FILES "${PROJECT_BINARY_DIR}/assets/Sprites/logo.png"
  DESTINATION share/icons/hicolor/512x512/apps RENAME faceton.png)

# The desktop entry names the program in full, and the prefix is known only when installing.
install(CODE "set(template [[${PROJECT_SOURCE_DIR}/cmake/faceton.desktop.in]])")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)
  set(applications "$ENV{DESTDIR}${prefix}/share/applications")
  message(STATUS "Installing: ${applications}/faceton.desktop")
  configure_file("${template}" "${applications}/faceton.desktop" @ONLY NO_SOURCE_PERMISSIONS)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/share/applications/faceton.desktop")

  # This makes the link scheme known. A staged package leaves it to the system that it is installed on.
  if("$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND update-desktop-database --quiet "${applications}")
  endif()
]])
