# The rockets' contracts, header-only (the weapon types, silos, offenders and the rocket table),
# so that the persistence subsystem can name weapon types without depending on the rockets
# subsystem.
quorvel_add_library(quorvel_rockets_types INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_mvrp quorvel_data_management quorvel_reactive)
