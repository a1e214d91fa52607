# mp_discover_tests(<target> [GROUP] [ALONE <suite>...])
# One CTest entry per GoogleTest case, named as gtest_discover_tests names it. Without GROUP every
# case runs in a process of its own. With GROUP the cases of a suite run in one process (a CTest
# fixture named "<suite>:suite"; building a main window or starting Qt once per suite instead of once
# per case is most of the time saved); each case's entry then reports that case's result, message
# included. Suites listed in ALONE keep a process per case (their cases need a fresh process).
# Every case gets a HOME of its own either way (see tests/common/TestHome.h).
set(_mp_discover_script "${CMAKE_CURRENT_LIST_DIR}/MPDiscoverTests.cmake")

function(mp_discover_tests target)
  cmake_parse_arguments(A "GROUP" "" "ALONE" ${ARGN})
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
