# Subsystem 1, the game's side of the model framework and persistence: saving, persistent data,
# the static data read from the data tables and the baked weapon data. Folders that do not exist
# yet are simply empty.
set(_quorvel_persistence_sources)
foreach(_dir IN ITEMS Serialization PersistentData Data BakedData)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/${_dir}/*.cpp)
  list(APPEND _quorvel_persistence_sources ${_found})
endforeach()
list(SORT _quorvel_persistence_sources)
quorvel_add_library(quorvel_persistence
  SOURCES ${_quorvel_persistence_sources}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_data_management quorvel_rockets_types quorvel_persistent_data quorvel_engine quorvel_di quorvel_logging
       quorvel_reactive glm::glm fmt::fmt nlohmann_json::nlohmann_json)

# The commit shown beside the version.
execute_process(COMMAND git rev-parse --short HEAD
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE QUORVEL_COMMIT_HASH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT QUORVEL_COMMIT_HASH)
  set(QUORVEL_COMMIT_HASH "unknown")
endif()
set_source_files_properties(${CMAKE_SOURCE_DIR}/Scripts/Data/ScriptableData/VersionInfo.cpp
  PROPERTIES COMPILE_DEFINITIONS "QUORVEL_COMMIT_HASH=\"${QUORVEL_COMMIT_HASH}\"")
