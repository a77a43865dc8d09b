# The newsletter sign-up: the submitter over libcurl and the sentinel with its pending file.
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
file(GLOB QUORVEL_NEWSLETTER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/Newsletter/*.cpp)
list(SORT QUORVEL_NEWSLETTER_SOURCES)
quorvel_add_library(quorvel_newsletter
  SOURCES ${QUORVEL_NEWSLETTER_SOURCES}
  INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/Scripts
  DEPS quorvel_async_loading quorvel_reactive quorvel_time quorvel_engine quorvel_logging quorvel_text
    nlohmann_json::nlohmann_json CURL::libcurl OpenSSL::Crypto)
