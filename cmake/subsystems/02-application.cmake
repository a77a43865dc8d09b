# Subsystem 2, the application shell: start-up, scenes, asynchronous loading, progression and
# the tutorial. Every .cpp of these folders belongs to quorvel_application, so new folders need no
# edit here; code includes "Application/ApplicationRun.h" and the like.
set(QUORVEL_APPLICATION_FOLDERS Achievements Analytics Application SceneSystem AsyncLoading Progression Tutorial PlatformUtils)
set(QUORVEL_APPLICATION_SOURCES "")
foreach(folder IN LISTS QUORVEL_APPLICATION_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/${folder}/*.cpp)
  list(APPEND QUORVEL_APPLICATION_SOURCES ${folder_sources})
endforeach()
list(SORT QUORVEL_APPLICATION_SOURCES)
quorvel_add_library(quorvel_application
  SOURCES ${QUORVEL_APPLICATION_SOURCES}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_mvrp quorvel_di quorvel_time quorvel_async_loading quorvel_engine_utilities quorvel_utilities
    quorvel_engine quorvel_engine_utilities quorvel_logging quorvel_reactive quorvel_persistence quorvel_persistent_data quorvel_data_management
    quorvel_session quorvel_session_config quorvel_superpowers_contracts quorvel_superpowers_catalogue quorvel_world quorvel_globe_view quorvel_analytics_contracts quorvel_ads quorvel_game_contracts quorvel_audio_contracts quorvel_audio quorvel_ui_contracts quorvel_ui quorvel_superweapons_contracts quorvel_addressable_handles quorvel_newsletter fmt::fmt)
