// The precompiled header every test program reuses is built from this file (tests/CMakeLists.txt).
