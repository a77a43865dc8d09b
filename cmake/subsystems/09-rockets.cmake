# Subsystem 5: the rockets of a match (the weapon tables, the attack command, the flight paths).
# The contracts in Scripts/Rockets stay header-only (quorvel_rockets_types); every .cpp of these
# folders is built here.
file(GLOB_RECURSE _quorvel_rockets_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Rockets/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/Trajectories/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/Stages/*.cpp)
list(SORT _quorvel_rockets_sources)
quorvel_add_library(quorvel_rockets
  SOURCES ${_quorvel_rockets_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_rockets_types quorvel_globe_view quorvel_engine_utilities quorvel_superweapons_contracts quorvel_superpowers quorvel_match quorvel_world quorvel_persistence quorvel_data_management quorvel_di
       quorvel_mvrp quorvel_reactive quorvel_logging quorvel_text quorvel_utilities glm::glm fmt::fmt)
# The globe painters (surface, charring, fog of war, impacts), the globe lines and the Dravel view,
# above the rockets whose hit history and Dravel plans they show.
file(GLOB _quorvel_globe_effects_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/VisualEffects/GlobeEffects/*.cpp)
list(SORT _quorvel_globe_effects_sources)
quorvel_add_library(quorvel_globe_effects
  SOURCES ${_quorvel_globe_effects_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_rockets quorvel_globe_view quorvel_superpowers quorvel_world quorvel_engine quorvel_time quorvel_di quorvel_mvrp
       quorvel_reactive quorvel_logging glm::glm fmt::fmt nlohmann_json::nlohmann_json)
