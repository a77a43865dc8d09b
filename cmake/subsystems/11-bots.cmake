# Subsystem 9, the computer opponents: perception of tiles and superpowers, the imagined
# countries and nations, common sense, personalities, grudges, the bots and their installer.
file(GLOB_RECURSE _quorvel_bots_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Bots/*.cpp)
list(SORT _quorvel_bots_sources)
quorvel_add_library(quorvel_bots
  SOURCES ${_quorvel_bots_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_rockets quorvel_superpowers quorvel_superweapons_contracts quorvel_match quorvel_world quorvel_persistence quorvel_data_management
    quorvel_diplomacy_contracts quorvel_research quorvel_state_of_war quorvel_ui_contracts
    quorvel_di quorvel_mvrp quorvel_reactive quorvel_logging quorvel_utilities glm::glm fmt::fmt)
