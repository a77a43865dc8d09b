# Subsystem 10, the globe view: cameras, screen shake, the colour palette and the visual
# utilities, with the parts of the globe input (drag and zoom streams) and of the hotkeys
# (the monitor) that the camera needs. Every .cpp of these folders belongs to
# quorvel_globe_view; code includes "QuorCamera/CameraBehaviour.h" and the like.
set(QUORVEL_GLOBE_VIEW_FOLDERS ColorPalette VisualEffects QuorCamera Screenshakes GlobeInput Hotkeys)
set(QUORVEL_GLOBE_VIEW_SOURCES "")
foreach(folder IN LISTS QUORVEL_GLOBE_VIEW_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/${folder}/*.cpp)
  list(APPEND QUORVEL_GLOBE_VIEW_SOURCES ${folder_sources})
endforeach()
# The menu camera's behaviours follow the menu's windows: they build with the menu (12-menu.cmake).
list(FILTER QUORVEL_GLOBE_VIEW_SOURCES EXCLUDE REGEX "/QuorCamera/MenuCamera/")
# The globe painters, lines and Dravel view read the match's world and rockets: quorvel_globe_effects.
list(FILTER QUORVEL_GLOBE_VIEW_SOURCES EXCLUDE REGEX "/VisualEffects/GlobeEffects/")
list(SORT QUORVEL_GLOBE_VIEW_SOURCES)
quorvel_add_library(quorvel_globe_view
  SOURCES ${QUORVEL_GLOBE_VIEW_SOURCES}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_world quorvel_engine quorvel_time quorvel_mvrp quorvel_persistent_data quorvel_logging quorvel_reactive
    glm::glm fmt::fmt nlohmann_json::nlohmann_json)
