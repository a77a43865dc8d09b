# What the world and persistence code needs of the superpowers: the catalogue contracts.
add_library(quorvel_superpowers_contracts INTERFACE)
target_include_directories(quorvel_superpowers_contracts INTERFACE ${CMAKE_SOURCE_DIR}/Scripts)
target_link_libraries(quorvel_superpowers_contracts INTERFACE quorvel_rockets_types quorvel_research_effects quorvel_mvrp quorvel_logging quorvel_reactive glm::glm fmt::fmt)
# The authored superpower catalogue, read from the start-up scene's authored values.
quorvel_add_library(quorvel_superpowers_catalogue
  SOURCES ${CMAKE_SOURCE_DIR}/Scripts/Superpowers/SuperpowersInfo.cpp
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_superpowers_contracts quorvel_logging nlohmann_json::nlohmann_json glm::glm)
