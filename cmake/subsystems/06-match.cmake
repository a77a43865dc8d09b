# Subsystem 6, the match flow: the match model and players, the game-session controller and
# the interaction-state contracts (header-only, in Game/State), the countdown, time manipulation, the gameplay pause, play
# time and saving on system pause (the installer of a match's kinds is quorvel_match_kinds).
# Every .cpp of these folders belongs to quorvel_match.
set(QUORVEL_MATCH_FOLDERS Game/Match Game/Countdown Game/TimeManipulation Game/Pause Game/PlayTime)
set(QUORVEL_MATCH_SOURCES "")
foreach(folder IN LISTS QUORVEL_MATCH_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/${folder}/*.cpp)
  list(APPEND QUORVEL_MATCH_SOURCES ${folder_sources})
endforeach()
list(SORT QUORVEL_MATCH_SOURCES)
quorvel_add_library(quorvel_match
  SOURCES ${QUORVEL_MATCH_SOURCES}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_world quorvel_session quorvel_state_of_war quorvel_audio_contracts quorvel_ui_contracts
    quorvel_persistence quorvel_time quorvel_engine quorvel_mvrp quorvel_di quorvel_logging quorvel_reactive glm::glm)
