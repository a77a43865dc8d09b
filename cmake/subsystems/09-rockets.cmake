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
