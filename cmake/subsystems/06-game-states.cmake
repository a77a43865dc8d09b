# Subsystem 6, the interaction states of a match: the selection states, the targeting states
# and the states that open windows, above the match model, the inputs and the views they drive.
file(GLOB_RECURSE _quorvel_game_states_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/State/*.cpp)
list(SORT _quorvel_game_states_sources)
quorvel_add_library(quorvel_game_states
  SOURCES ${_quorvel_game_states_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_match quorvel_world quorvel_globe_view quorvel_rockets_types quorvel_data_management quorvel_engine
    quorvel_mvrp quorvel_logging quorvel_reactive glm::glm)
