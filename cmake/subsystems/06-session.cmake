# The application session and the match description (their bytes open every saved match).
file(GLOB _quorvel_session_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/Session/*.cpp)
quorvel_add_library(quorvel_session
  SOURCES ${_quorvel_session_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_mvrp quorvel_rockets_types quorvel_engine glm::glm)

# Saving needs the model framework, the session and the superpower catalogue contracts.
target_link_libraries(quorvel_persistence PUBLIC quorvel_mvrp quorvel_session quorvel_superpowers_contracts)

# The menu's configuration of the next match, its presenter over the menu windows and the
# controller that keeps one in the menu.
file(GLOB _quorvel_session_config_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/Config/*.cpp)
quorvel_add_library(quorvel_session_config
  SOURCES ${_quorvel_session_config_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_session quorvel_superpowers_contracts quorvel_superpowers_catalogue quorvel_superweapons_contracts
    quorvel_ui_contracts quorvel_persistence quorvel_data_management quorvel_mvrp quorvel_di quorvel_engine quorvel_logging
    glm::glm)
