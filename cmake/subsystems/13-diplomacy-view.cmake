# The diplomacy on screen: the world diplomacy's presenter and the treaty lines on the globe, above
# the pacts' rules, the globe lines and the screens they fill.
file(GLOB _quorvel_diplomacy_view_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Diplomacy/View/*.cpp)
list(SORT _quorvel_diplomacy_view_sources)
quorvel_add_library(quorvel_diplomacy_view
  SOURCES ${_quorvel_diplomacy_view_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_diplomacy quorvel_ui quorvel_globe_effects quorvel_globe_view quorvel_world quorvel_match quorvel_engine quorvel_di quorvel_mvrp
    quorvel_reactive quorvel_logging glm::glm)
