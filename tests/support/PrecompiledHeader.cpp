// The translation unit the test suite's precompiled header is made in (tests/support/CMakeLists.txt).
