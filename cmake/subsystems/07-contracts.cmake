# Header-only contracts of the game, one interface target per folder (cmake/layering.txt says
# who may include them).
quorvel_add_library(quorvel_game_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts)
# The state of war's kind is instantiated once, in its own .cpp.
quorvel_add_library(quorvel_state_of_war SOURCES ${CMAKE_SOURCE_DIR}/Scripts/Game/StateOfWar/StateOfWarKind.cpp
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_mvrp quorvel_di quorvel_audio_contracts)
quorvel_add_library(quorvel_superweapons_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_rockets_types)
quorvel_add_library(quorvel_bots_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_session)
quorvel_add_library(quorvel_diplomacy_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_superpowers_contracts)
quorvel_add_library(quorvel_audio_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts)
quorvel_add_library(quorvel_ui_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_mvrp)
