# The end of a match: the end tracker, the result reporter and their installer.
file(GLOB _quorvel_match_end_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/Ending/*.cpp)
quorvel_add_library(quorvel_match_end
  SOURCES ${_quorvel_match_end_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_match quorvel_application quorvel_ads quorvel_world quorvel_persistence quorvel_time quorvel_di
    fmt::fmt)

# The kinds of a match in the order that fixes every saved type index: above the world and
# the superpowers, whose kinds it installs.
file(GLOB _quorvel_match_kinds_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/MatchKinds/*.cpp)
quorvel_add_library(quorvel_match_kinds
  SOURCES ${_quorvel_match_kinds_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_match_end quorvel_rockets quorvel_match quorvel_abilities quorvel_superpowers quorvel_world quorvel_di)
