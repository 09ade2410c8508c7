# Helpers shared by every area's CMakeLists.txt.
#
#   orv_library(NAME [DEPS targets...])
#     A static library of every .cpp in the calling folder and its subfolders (except subfolders
#     with a CMakeLists.txt of their own, which are separate targets), linked to orv_options; a
#     program area above the forms library is compiled with the areas' precompiled header.
#   orv_test(NAME [DEPS targets...] [SOURCES files...])
#     A GoogleTest executable of every .cpp in the calling folder (or SOURCES), registered with
#     ctest through gtest_discover_tests, linked to the test support of tests/support and to the
#     release of the font caches at its end (orv_test_fonts), compiled with the tests' precompiled
#     header (orv_test_pch).

# Every .cpp below the calling folder, leaving out subfolders that have their own CMakeLists.txt.
function(orv_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    get_filename_component(dir ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(orv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    orv_folder_sources(sources)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC orv_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ORV_AREA_PCH)
    target_precompile_headers(${name} REUSE_FROM ${ORV_AREA_PCH})
  endif()
  set_property(GLOBAL APPEND PROPERTY ORV_LIBRARIES ${name})
endfunction()

# Libraries never link each other in a circle: an area that needs another's form opens it by name.
# Called once at the end of the top-level CMakeLists.txt; stops the configuration on a cycle.
function(orv_visit_library lib path)
  get_property(done GLOBAL PROPERTY ORV_CYCLE_DONE)
  if(lib IN_LIST done)
    return()
  endif()
  list(APPEND path ${lib})
  get_property(libraries GLOBAL PROPERTY ORV_LIBRARIES)
  get_target_property(deps ${lib} LINK_LIBRARIES)
  foreach(dep IN LISTS deps)
    if(NOT dep IN_LIST libraries)
      continue()
    endif()
    if(dep IN_LIST path)
      list(JOIN path " -> " chain)
      message(FATAL_ERROR "library cycle: ${chain} -> ${dep}")
    endif()
    orv_visit_library(${dep} "${path}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORV_CYCLE_DONE ${lib})
endfunction()

function(orv_check_library_cycles)
  get_property(libraries GLOBAL PROPERTY ORV_LIBRARIES)
  foreach(lib IN LISTS libraries)
    orv_visit_library(${lib} "")
  endforeach()
endfunction()

function(orv_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    orv_folder_sources(sources)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE orv_options ${ARG_DEPS} orv_test_support orv_test_fonts GTest::gtest
    GTest::gmock GTest::gtest_main)
  if(ARG_DEPS MATCHES "Qt6::")
    target_precompile_headers(${name} REUSE_FROM orv_test_pch_qt)
  else()
    target_precompile_headers(${name} REUSE_FROM orv_test_pch)
  endif()
  # Discovery at test time keeps the build from running every test binary. One variable per
  # property: a list given to ENVIRONMENT would be split into separate properties on the way.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "ORV_TEST_TMP=set:${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
