# Run after a test program is linked (cmake -P): lists its tests and writes the ctest registration
# that the test folder includes.
#
#   PROGRAM  the test program          NAME   its target's name
#   OUTPUT   the file written          CHUNK  the most tests one process runs
#   WEIGHT   a test's cost in the order ctest starts them (a slow program's weigh more)
#   SUFFIX   ends each test's name   EXTRA_ENV  one more VAR=value for the tests (or empty)
#
# Each process writes its report (gtest's XML) to ${orv_test_results} and its scratch files below
# ${orv_test_tmp} (ORV_TEST_TMP), which the including file sets when ctest reads it: from the
# environment when scripts/test sets them (the run's own folders), else the build's test-results and
# test-tmp.
#
# Two registrations are written, and the including file picks one when ctest reads it:
#   OUTPUT         the tests in groups of at most CHUNK, each group one process running its tests in
#                  order (gtest's own way); a test program's start costs much more than most tests
#                  under the sanitizers, so the whole check starts a few hundred processes instead of
#                  thousands. A group's output names each test and its result.
#   OUTPUT.each    one ctest test per test case, named Suite.Case, for choosing tests by name
#                  (ctest -R) and for a sanitizer's leak report that names its test.
cmake_minimum_required(VERSION 3.25)

# A program just linked can still be held open for writing for a moment (the linker's own clean-up,
# or another link's process started in between holding the file): running it then fails with "Text
# file busy" though nothing is wrong with it, so the listing is tried again after a pause.
foreach(attempt RANGE 1 10)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${PROGRAM} --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_error
    RESULT_VARIABLE rc)
  if(rc EQUAL 0 OR NOT "${rc}${listing_error}" MATCHES "Text file busy")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its tests (${rc}):\n${listing}${listing_error}")
endif()

# "Suite.  # TypeParam = ..." opens a suite; "  Case  # GetParam() = ..." is one of its cases.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite})
  elseif(line MATCHES "^  ([^ #]+)")
    set(case ${CMAKE_MATCH_1})
    if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
      list(APPEND cases_${suite} ${case})
    endif()
  endif()
endforeach()

set(environment "QT_QPA_PLATFORM=offscreen")
if(EXTRA_ENV)
  string(APPEND environment ";${EXTRA_ENV}")
endif()
set(properties_text " ENVIRONMENT [==[${environment}]==] ENVIRONMENT_MODIFICATION \"ORV_TEST_TMP=set:\${orv_test_tmp}\"")
string(MAKE_C_IDENTIFIER "${SUFFIX}" tag)

set(each "")
set(grouped "")
set(group_filter "")
set(group_count 0)
set(group_index 0)
set(group_first "")

# A group is named by the program and its first test: unique, and found again by the test's name.
macro(close_group)
  if(group_count GREATER 0)
    math(EXPR group_index "${group_index} + 1")
    set(test_name "${NAME}:${group_first}${SUFFIX}")
    math(EXPR cost "${group_count} * ${WEIGHT}")
    string(APPEND grouped
      "add_test([==[${test_name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${group_filter}]==]"
      " \"--gtest_output=xml:\${orv_test_results}/${NAME}${tag}.${group_index}.xml\")\n"
      "set_tests_properties([==[${test_name}]==] PROPERTIES COST ${cost}${properties_text})\n")
    set(group_filter "")
    set(group_count 0)
    set(group_first "")
  endif()
endmacro()

macro(add_to_group pattern count first)
  if(group_count GREATER 0)
    math(EXPR after "${group_count} + ${count}")
    if(after GREATER CHUNK)
      close_group()
    endif()
  endif()
  if(group_count EQUAL 0)
    set(group_first "${first}")
    set(group_filter "${pattern}")
  else()
    string(APPEND group_filter ":${pattern}")
  endif()
  math(EXPR group_count "${group_count} + ${count}")
endmacro()

set(total 0)
set(each_index 0)
foreach(suite IN LISTS suites)
  list(LENGTH cases_${suite} n)
  if(n EQUAL 0)
    continue()
  endif()
  math(EXPR total "${total} + ${n}")
  foreach(case IN LISTS cases_${suite})
    math(EXPR each_index "${each_index} + 1")
    set(test_name "${suite}.${case}${SUFFIX}")
    string(APPEND each
      "add_test([==[${test_name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.${case}]==]"
      " \"--gtest_output=xml:\${orv_test_results}/${NAME}${tag}.each${each_index}.xml\")\n"
      "set_tests_properties([==[${test_name}]==] PROPERTIES SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]"
      "${properties_text})\n")
  endforeach()
  list(GET cases_${suite} 0 first_case)
  if(n LESS_EQUAL CHUNK)
    # A whole suite by its pattern: shorter, and the suite's own set-up runs once.
    add_to_group("${suite}.*" ${n} "${suite}.${first_case}")
  else()
    foreach(case IN LISTS cases_${suite})
      add_to_group("${suite}.${case}" 1 "${suite}.${case}")
    endforeach()
  endif()
endforeach()
close_group()

file(WRITE "${OUTPUT}.each" "${each}")
file(WRITE "${OUTPUT}" "# ${total} tests in ${group_index} groups\n${grouped}")
