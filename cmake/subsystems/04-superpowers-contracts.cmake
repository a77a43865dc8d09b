# What the world and persistence code needs of the superpowers: the catalogue contracts.
add_library(quorvel_superpowers_contracts INTERFACE)
target_include_directories(quorvel_superpowers_contracts INTERFACE ${CMAKE_SOURCE_DIR}/Scripts)
target_link_libraries(quorvel_superpowers_contracts INTERFACE glm::glm)
