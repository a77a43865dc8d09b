# What the shared libraries and the application need of the analytics services: the event
# ids and the reporting contract.
add_library(quorvel_analytics_contracts INTERFACE)
target_include_directories(quorvel_analytics_contracts INTERFACE ${CMAKE_SOURCE_DIR}/Scripts)
