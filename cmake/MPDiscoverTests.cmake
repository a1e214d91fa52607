cmake_minimum_required(VERSION 3.25)

# Run after a test executable is linked (see MPTestGroups.cmake): lists its cases and writes the
# CTest file. Names follow gtest_discover_tests: "Suite.Case", "Prefix/Suite.Case/<value>".

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the cases of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()
if(output MATCHES "[][;]")
  message(FATAL_ERROR "A case of ${TEST_EXECUTABLE} has a bracket or semicolon in its name:\n${output}")
endif()
string(REPLACE "," ";" alone "${TEST_ALONE}")

# The case's entry reads the result its suite's process left (tests/common/TestHome.cpp).
get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
set(check "${here}/MPCheckCase.sh")
set(run_suite "${here}/MPRunSuite.sh")

set(script "")
set(suite "")
set(grouped FALSE)
set(count 0)
macro(close_suite)
  if(grouped AND count GREATER 0)
    math(EXPR timeout "${count} * 300")
    if(timeout GREATER 3000)
      set(timeout 3000)
    endif()
    string(APPEND script
      "add_test([==[${TEST_TARGET}:${suite}]==] /bin/sh [==[${run_suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${TEST_TARGET}:${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] "
      "ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;MP_TEST_CASE_RESULTS=${results}]==] "
      "FIXTURES_SETUP [==[${TEST_TARGET}:${suite}]==] TIMEOUT ${timeout} COST ${count})\n")
  endif()
  set(count 0)
endmacro()

string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "gtest_main\\.cc")
    continue()
  endif()
  if(NOT line MATCHES "^  ")
    close_suite()
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
    string(REGEX REPLACE "^DISABLED_" "" pretty_suite "${suite}")
    set(grouped FALSE)
    if(TEST_GROUP AND NOT suite IN_LIST alone AND NOT suite MATCHES "^DISABLED_")
      set(grouped TRUE)
    endif()
    string(REPLACE "/" "_" suite_file "${suite}")
    set(results "${TEST_RESULTS_DIR}/${suite_file}")
    continue()
  endif()
  string(STRIP "${line}" test)
  if(test MATCHES "#")
    string(REGEX REPLACE "/[0-9]+[ #]+GetParam\\(\\) = " "/" pretty_test "${test}")
  else()
    set(pretty_test "${test}")
  endif()
  string(REGEX REPLACE "^DISABLED_" "" pretty_test "${pretty_test}")
  string(REGEX REPLACE " +#.*" "" test "${test}")
  set(name "${pretty_suite}.${pretty_test}")
  if(grouped AND NOT test MATCHES "^DISABLED_")
    math(EXPR count "${count} + 1")
    string(REPLACE "/" "_" case_file "${suite}.${test}")
    string(APPEND script
      "add_test([==[${name}]==] /bin/sh [==[${check}]==] [==[${results}/${case_file}]==] [==[${TEST_TARGET}:${suite}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES FIXTURES_REQUIRED [==[${TEST_TARGET}:${suite}]==] "
      "SKIP_RETURN_CODE 77 TIMEOUT 60)\n")
  else()
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.${test}]==] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] "
      "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==] ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)\n")
    if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
  endif()
endforeach()
close_suite()
file(WRITE "${CTEST_FILE}" "${script}")
