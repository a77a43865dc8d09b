# Subsystem 4: the superpowers of a match (models, their abilities containers, the controller).
file(GLOB _quorvel_superpowers_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Scripts/Superpowers/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/Superpowers/Abilities/*.cpp)
list(REMOVE_ITEM _quorvel_superpowers_sources ${CMAKE_SOURCE_DIR}/Scripts/Superpowers/SuperpowersInfo.cpp)
list(SORT _quorvel_superpowers_sources)
quorvel_add_library(quorvel_superpowers
  SOURCES ${_quorvel_superpowers_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_world quorvel_research quorvel_superpowers_contracts quorvel_persistence quorvel_ui_contracts quorvel_engine quorvel_mvrp
       quorvel_di quorvel_logging quorvel_reactive fmt::fmt)
