# Sound: the units, volumes, typing sound and menu music of the application (quorvel_audio,
# below the application that installs them), and the match's music, drama timing, rocket
# sounds and clock (quorvel_gameplay_audio, above the rockets and the screen framework, for the
# game scene). Code includes "Audio/SFX/SFXController.h" and the like.
file(GLOB _quorvel_audio_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Scripts/Audio/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/Audio/Components/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/Audio/SFX/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/Audio/Music/*.cpp)
list(SORT _quorvel_audio_sources)
quorvel_add_library(quorvel_audio
  SOURCES ${_quorvel_audio_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_audio_contracts quorvel_engine quorvel_time quorvel_di quorvel_async_loading quorvel_logging
    quorvel_reactive nlohmann_json::nlohmann_json glm::glm)
file(GLOB _quorvel_gameplay_audio_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Audio/Gameplay/*.cpp)
list(SORT _quorvel_gameplay_audio_sources)
quorvel_add_library(quorvel_gameplay_audio
  SOURCES ${_quorvel_gameplay_audio_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_audio quorvel_rockets quorvel_state_of_war quorvel_ui_framework quorvel_mvrp quorvel_time)
