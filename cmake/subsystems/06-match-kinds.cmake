# The kinds of a match in the order that fixes every saved type index: above the world and
# the superpowers, whose kinds it installs.
file(GLOB _quorvel_match_kinds_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Game/MatchKinds/*.cpp)
quorvel_add_library(quorvel_match_kinds
  SOURCES ${_quorvel_match_kinds_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_rockets quorvel_match quorvel_abilities quorvel_superpowers quorvel_world quorvel_di)
