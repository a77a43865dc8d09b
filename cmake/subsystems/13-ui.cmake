# Subsystem 11, the user interface: the screen framework (the screen manager, its window and
# group layers, screen controllers and transitions), the tools screens are made of (command
# controls, text effects, localized texts, icons, scroll helpers), and the screens with the
# installers that build them from their authored templates.
file(GLOB _quorvel_ui_framework_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/UiSystem/Framework/*.cpp)
quorvel_add_library(quorvel_ui_framework
  SOURCES ${_quorvel_ui_framework_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_ui_contracts quorvel_engine quorvel_time quorvel_di quorvel_logging quorvel_reactive)
file(GLOB _quorvel_ui_tools_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/UITools/*.cpp)
quorvel_add_library(quorvel_ui_tools
  SOURCES ${_quorvel_ui_tools_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_ui_framework quorvel_globe_view quorvel_mvrp quorvel_audio_contracts quorvel_time quorvel_engine
    quorvel_utilities glm::glm)
file(GLOB _quorvel_ui_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/Options/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/Widgets/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/Windows/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/Announcements/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/Windows/MainMenu/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/Windows/Credits/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/NewsBulletin/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/CrossPromotion/*.cpp)
list(SORT _quorvel_ui_sources)
if(_quorvel_ui_sources)
  quorvel_add_library(quorvel_ui
    SOURCES ${_quorvel_ui_sources}
    INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
    DEPS quorvel_ui_tools quorvel_ui_framework quorvel_ui_contracts quorvel_globe_view quorvel_di quorvel_time quorvel_engine
      nlohmann_json::nlohmann_json quorvel_persistence quorvel_audio_contracts quorvel_audio quorvel_engine_utilities
      quorvel_utilities
      quorvel_abilities quorvel_superpowers quorvel_research quorvel_world quorvel_analytics_contracts quorvel_diplomacy_contracts quorvel_newsletter fmt::fmt)
endif()
# The radial action menu of a match, above the screens and the match flow it serves.
file(GLOB _quorvel_radial_ui_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/UiImplementation/RadialUi/*.cpp)
quorvel_add_library(quorvel_radial_ui
  SOURCES ${_quorvel_radial_ui_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_ui quorvel_audio quorvel_ui_tools quorvel_match quorvel_globe_view quorvel_di quorvel_time quorvel_engine
    quorvel_logging nlohmann_json::nlohmann_json glm::glm)
