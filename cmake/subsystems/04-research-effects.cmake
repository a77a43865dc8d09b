# The effects blackboard every superpower owns, the typed effects research writes on it, and the
# research paths the superpower catalogue names.
quorvel_add_library(quorvel_research_effects
  SOURCES ${CMAKE_SOURCE_DIR}/Scripts/Research/Effects/ResearchEffect.cpp
          ${CMAKE_SOURCE_DIR}/Scripts/Research/Effects/EffectsBlackboard.cpp
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_mvrp quorvel_data_management quorvel_reactive quorvel_logging quorvel_enum_table fmt::fmt)
