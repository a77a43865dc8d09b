# Subsystem 4's research: the research tree, its effects, the research jobs and their controller.
file(GLOB _quorvel_research_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Research/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/Research/Data/*.cpp)
list(SORT _quorvel_research_sources)
quorvel_add_library(quorvel_research
  SOURCES ${_quorvel_research_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_research_effects quorvel_world quorvel_session quorvel_superpowers_contracts quorvel_ui_contracts
       quorvel_ads quorvel_persistence quorvel_di quorvel_mvrp quorvel_reactive quorvel_logging fmt::fmt
       nlohmann_json::nlohmann_json)
