# Subsystem 4, the ability slots of a match: the ability commands, the Dravel load progress,
# the scan service, the abilities controller and the four ability state machines.
file(GLOB_RECURSE _quorvel_abilities_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Ability/*.cpp)
list(SORT _quorvel_abilities_sources)
quorvel_add_library(quorvel_abilities
  SOURCES ${_quorvel_abilities_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_superpowers quorvel_research quorvel_world quorvel_session quorvel_state_of_war
    quorvel_superweapons_contracts quorvel_persistence quorvel_time quorvel_engine quorvel_mvrp quorvel_di
    quorvel_logging quorvel_reactive quorvel_text fmt::fmt glm::glm)
