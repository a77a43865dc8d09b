# The weapon-type enumeration, header-only, so that the persistence subsystem can name weapon types
# without depending on the rockets subsystem.
quorvel_add_library(quorvel_rockets_types INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts)
