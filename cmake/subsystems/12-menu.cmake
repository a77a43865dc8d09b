# The menu's match-configuration controllers and the installer of the menu scene's
# configuration, above the application controller they start matches through.
file(GLOB _quorvel_menu_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/WindowControllers/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/QuorCamera/MenuCamera/*.cpp)
quorvel_add_library(quorvel_menu
  SOURCES ${_quorvel_menu_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_session_config quorvel_application quorvel_superweapons quorvel_globe_view quorvel_ads quorvel_persistence quorvel_di quorvel_ui quorvel_ui_framework quorvel_world)
