# The developer tools (console and cheats, state dumps, the main menu's developer actions and the
# diagnostics). The library and its tests are built in every configuration, so that every test run
# holds them; only the developer build (QUORVEL_DEVELOPER_TOOLS) links them into the game.
file(GLOB QUORVEL_DEVELOPMENT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Development/*.cpp)
list(SORT QUORVEL_DEVELOPMENT_SOURCES)
quorvel_add_library(quorvel_development
  SOURCES ${QUORVEL_DEVELOPMENT_SOURCES}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_reactive quorvel_logging quorvel_text quorvel_time quorvel_superpowers_contracts
    quorvel_game_contracts quorvel_world quorvel_diplomacy_contracts quorvel_match quorvel_research
    quorvel_persistence quorvel_di quorvel_ui_contracts quorvel_ui_framework quorvel_superpowers_catalogue quorvel_bots
    quorvel_engine fmt::fmt)
if(QUORVEL_DEVELOPER_TOOLS)
  target_compile_definitions(quorvel_development PUBLIC QUORVEL_DEVELOPER_TOOLS=1)
  # The match scope and the menu scope install them.
  target_link_libraries(quorvel_game_scene PUBLIC quorvel_development)
  target_link_libraries(quorvel_menu PUBLIC quorvel_development)
endif()
