// The precompiled header the program areas reuse is built from this file (the top CMakeLists.txt).
