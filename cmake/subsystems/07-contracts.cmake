# Header-only contracts of the game, one interface target per folder (cmake/layering.txt says
# who may include them).
quorvel_add_library(quorvel_game_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts)
# The state of war's kind is instantiated once, in its own .cpp.
quorvel_add_library(quorvel_state_of_war SOURCES ${CMAKE_SOURCE_DIR}/Scripts/Game/StateOfWar/StateOfWarKind.cpp
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_mvrp quorvel_di quorvel_audio_contracts)
# The superweapons' contracts with the authored repositories the menu reads (bindings, icons) and
# the range drawer's adapter: all they need is the weapon vocabulary and the authored JSON.
quorvel_add_library(quorvel_superweapons_contracts
  SOURCES ${CMAKE_SOURCE_DIR}/Scripts/Superweapons/SuperweaponIconsRepository.cpp
    ${CMAKE_SOURCE_DIR}/Scripts/Superweapons/SuperweaponRangeDrawer.cpp
    ${CMAKE_SOURCE_DIR}/Scripts/Superweapons/SuperweaponsBindingsRepository.cpp
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_rockets_types quorvel_logging quorvel_utilities nlohmann_json::nlohmann_json)
quorvel_add_library(quorvel_bots_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_session)
quorvel_add_library(quorvel_diplomacy_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_superpowers_contracts)
quorvel_add_library(quorvel_audio_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts)
quorvel_add_library(quorvel_ui_contracts INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts DEPS quorvel_mvrp)
