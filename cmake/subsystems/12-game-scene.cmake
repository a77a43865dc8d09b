# The game scene: the scope of one match, its set-up, its scene flow and the game window's set-up,
# above the match's kinds, the rockets and the application shell whose scenes it switches.
file(GLOB _quorvel_game_scene_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/Scene/*.cpp)
list(SORT _quorvel_game_scene_sources)
quorvel_add_library(quorvel_game_scene
  SOURCES ${_quorvel_game_scene_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_match_kinds quorvel_game_states quorvel_globe_view quorvel_rockets quorvel_globe_effects quorvel_superweapons quorvel_application quorvel_bots quorvel_diplomacy quorvel_diplomacy_view
    quorvel_analytics_contracts quorvel_persistence quorvel_engine quorvel_time quorvel_di quorvel_logging quorvel_gameplay_audio
    quorvel_radial_ui)
