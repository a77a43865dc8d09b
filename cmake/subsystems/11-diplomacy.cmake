# Subsystem 8, diplomacy: the world's pacts and talks, their saved form, the rules that refuse
# talks, the controller, the four commands and the installer (above the bots it asks).
file(GLOB _quorvel_diplomacy_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Diplomacy/*.cpp)
list(SORT _quorvel_diplomacy_sources)
quorvel_add_library(quorvel_diplomacy
  SOURCES ${_quorvel_diplomacy_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_diplomacy_contracts quorvel_bots quorvel_match quorvel_world quorvel_rockets quorvel_superpowers
    quorvel_persistence quorvel_ui_contracts quorvel_data_management quorvel_di quorvel_mvrp quorvel_reactive
    quorvel_logging)
