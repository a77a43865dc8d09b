# Subsystem 5, the offence: offenders from launch to impact, what is en route to each country and
# the hit history, above the world and the superpowers they act on.
file(GLOB _quorvel_offenders_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Rockets/Offenders/*.cpp)
list(SORT _quorvel_offenders_sources)
quorvel_add_library(quorvel_offenders
  SOURCES ${_quorvel_offenders_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_superpowers quorvel_world quorvel_persistence quorvel_mvrp quorvel_di quorvel_logging quorvel_reactive
       glm::glm fmt::fmt)
