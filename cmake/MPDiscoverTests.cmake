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

# Measured seconds of the long entries (tests/TestCosts.txt): their COST, so they start first.
if(TEST_COSTS AND EXISTS "${TEST_COSTS}")
  file(STRINGS "${TEST_COSTS}" cost_lines REGEX "^[0-9]+ ")
  foreach(cost_line IN LISTS cost_lines)
    if(cost_line MATCHES "^([0-9]+) (.+)$")
      set(seconds "${CMAKE_MATCH_1}")
      string(MAKE_C_IDENTIFIER "cost_of_${CMAKE_MATCH_2}" key)
      set(${key} "${seconds}")
    endif()
  endforeach()
endif()
# The entry's COST in cost: its measured seconds, else the given default (empty: none).
function(entry_cost entry default)
  string(MAKE_C_IDENTIFIER "cost_of_${entry}" key)
  if(DEFINED ${key})
    set(cost "${${key}}" PARENT_SCOPE)
  else()
    set(cost "${default}" PARENT_SCOPE)
  endif()
endfunction()

# The case's entry reads the result its suite's process left (tests/common/TestHome.cpp).
get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
set(check "${here}/MPCheckCase.sh")
set(run_suite "${here}/MPRunSuite.sh")

set(script "")
set(suite "")
set(grouped FALSE)
set(cases "")
# A suite's cases share a process in parts of at most this many, so that one long suite does not
# hold up a parallel run at its end.
set(most 8)
macro(close_suite)
  list(LENGTH cases count)
  if(grouped AND count GREATER 0)
    math(EXPR parts "(${count} + ${most} - 1) / ${most}")
    math(EXPR last "${parts} - 1")
    foreach(part RANGE ${last})
      math(EXPR first "${part} * ${count} / ${parts}")
      math(EXPR end "(${part} + 1) * ${count} / ${parts} - 1")
      if(parts EQUAL 1)
        set(group "${TEST_TARGET}:${suite}")
        set(results "${TEST_RESULTS_DIR}/${suite_file}")
      else()
        math(EXPR number "${part} + 1")
        set(group "${TEST_TARGET}:${suite}:${number}")
        set(results "${TEST_RESULTS_DIR}/${suite_file}_${number}")
      endif()
      set(filter "")
      set(size 0)
      foreach(i RANGE ${first} ${end})
        list(GET cases ${i} entry)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 test)
        list(GET entry 1 name)
        list(APPEND filter "${suite}.${test}")
        string(REPLACE "/" "_" case_file "${suite}.${test}")
        string(APPEND script
          "add_test([==[${name}]==] /bin/sh [==[${check}]==] [==[${results}/${case_file}]==] [==[${group}]==])\n"
          "set_tests_properties([==[${name}]==] PROPERTIES FIXTURES_REQUIRED [==[${group}]==] "
          "SKIP_RETURN_CODE 77 TIMEOUT 60)\n")
        math(EXPR size "${size} + 1")
      endforeach()
      list(JOIN filter ":" filter)
      math(EXPR timeout "${size} * 300")
      entry_cost("${group}" ${size})
      string(APPEND script
        "add_test([==[${group}]==] /bin/sh [==[${run_suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${group}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] "
        "ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;MP_TEST_CASE_RESULTS=${results}]==] "
        "FIXTURES_SETUP [==[${group}]==] TIMEOUT ${timeout} COST ${cost})\n")
    endforeach()
  endif()
  set(cases "")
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
    list(APPEND cases "${test}|${name}")
  else()
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.${test}]==] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] "
      "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==] ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)\n")
    if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
    entry_cost("${name}" "")
    if(NOT cost STREQUAL "")
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES COST ${cost})\n")
    endif()
  endif()
endforeach()
close_suite()
file(WRITE "${CTEST_FILE}" "${script}")
