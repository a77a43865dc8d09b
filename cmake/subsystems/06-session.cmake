# The application session and the match description (their bytes open every saved match).
file(GLOB _quorvel_session_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/Session/*.cpp)
quorvel_add_library(quorvel_session
  SOURCES ${_quorvel_session_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_mvrp quorvel_rockets_types quorvel_engine glm::glm)

# Saving needs the model framework, the session and the superpower catalogue contracts.
target_link_libraries(quorvel_persistence PUBLIC quorvel_mvrp quorvel_session quorvel_superpowers_contracts)
