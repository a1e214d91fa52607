# mp_discover_tests(<target> [SEPARATE] [ALONE <suite>...])
# One CTest entry per GoogleTest case, named as gtest_discover_tests names it. The cases of a suite
# run in one process (a CTest fixture named "<executable>:<suite>": a main window or Qt is started once per
# suite instead of once per case), and each case's entry reports that case's result with its
# messages. Suites listed in ALONE or in the variable MP_TESTS_ALONE, every suite of a SEPARATE
# target, and every suite with MP_TEST_GROUPS off run a process per case. Every process gets a HOME
# of its own (see tests/common/TestHome.h).
option(MP_TEST_GROUPS "Run the cases of a test suite in one process" ON)
set(_mp_discover_script "${CMAKE_CURRENT_LIST_DIR}/MPDiscoverTests.cmake")

function(mp_discover_tests target)
  cmake_parse_arguments(A "SEPARATE" "" "ALONE" ${ARGN})
  set(A_GROUP FALSE)
  if(MP_TEST_GROUPS AND NOT A_SEPARATE)
    set(A_GROUP TRUE)
  endif()
  list(APPEND A_ALONE ${MP_TESTS_ALONE})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_cases_include.cmake")
  string(REPLACE ";" "," alone "${A_ALONE}")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${ctest_file}"
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_TARGET=${target}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TEST_GROUP=${A_GROUP}"
            -D "TEST_ALONE=${alone}"
            -D "TEST_RESULTS_DIR=${CMAKE_CURRENT_BINARY_DIR}/case-results/${target}"
            -D "CTEST_FILE=${ctest_file}"
            -D "TEST_COSTS=${PROJECT_SOURCE_DIR}/tests/TestCosts.txt"
            -P "${_mp_discover_script}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
