# The effects blackboard every superpower owns, and the typed effects research writes on it.
quorvel_add_library(quorvel_research_effects
  SOURCES ${CMAKE_SOURCE_DIR}/Scripts/Research/Effects/ResearchEffect.cpp
          ${CMAKE_SOURCE_DIR}/Scripts/Research/Effects/EffectsBlackboard.cpp
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_mvrp quorvel_data_management quorvel_reactive quorvel_logging fmt::fmt)
