# Subsystem 3: the world of a match (globe, cities, easing paths, and the timed-action
# features that later land beside them). Every .cpp of these folders belongs to quorvel_world,
# so new folders need no edit here; code includes "Globe/GlobeInfo.h" and the like.
set(QUORVEL_WORLD_FOLDERS
  Globe Procedural Cities Easings
  GameActions Nations Countries Expanding Constructions Cooldowns SpatialTargetActions)
set(QUORVEL_WORLD_SOURCES "")
foreach(folder IN LISTS QUORVEL_WORLD_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/${folder}/*.cpp)
  list(APPEND QUORVEL_WORLD_SOURCES ${folder_sources})
endforeach()
list(SORT QUORVEL_WORLD_SOURCES)
quorvel_add_library(quorvel_world
  SOURCES ${QUORVEL_WORLD_SOURCES}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_utilities quorvel_persistence quorvel_state_of_war quorvel_ui_contracts quorvel_rockets_types quorvel_superpowers_contracts quorvel_mvrp quorvel_di quorvel_time quorvel_logging quorvel_reactive quorvel_engine glm::glm fmt::fmt)
