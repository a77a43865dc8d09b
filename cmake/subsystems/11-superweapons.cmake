# Subsystem 7, the superweapons: the controller frame and provider, the empty action, the
# weapons (RocketWeapons, Planes), the nation fire and the installer. The contracts of Scripts/Superweapons, with the authored repositories and the range
# drawer, are quorvel_superweapons_contracts; every other .cpp of the folder is built here.
file(GLOB_RECURSE _quorvel_superweapons_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Superweapons/*.cpp)
list(FILTER _quorvel_superweapons_sources EXCLUDE REGEX
  "/Scripts/Superweapons/(SuperweaponIconsRepository|SuperweaponRangeDrawer|SuperweaponsBindingsRepository)\\.cpp$")
list(SORT _quorvel_superweapons_sources)
quorvel_add_library(quorvel_superweapons
  SOURCES ${_quorvel_superweapons_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_superweapons_contracts quorvel_diplomacy_contracts quorvel_superpowers quorvel_world quorvel_rockets quorvel_abilities
    quorvel_persistence quorvel_data_management quorvel_time quorvel_engine quorvel_di quorvel_mvrp quorvel_logging
    quorvel_reactive quorvel_utilities nlohmann_json::nlohmann_json glm::glm fmt::fmt)
