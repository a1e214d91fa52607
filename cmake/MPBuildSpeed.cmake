# How the build is compiled and linked for speed; what is compiled is decided elsewhere.

# The linker: lld (Debian package "lld") links the many Qt executables of the tests and benchmarks in
# a fraction of the time of the default one; gold is the fallback, the default linker the last.
# Called before any target is made, so that every target links with it.
function(mp_choose_linker)
  set(MP_LINKER "auto" CACHE STRING "Linker: auto (lld, else gold, else the default), lld, gold, or default")
  if(MP_LINKER STREQUAL "default")
    return()
  endif()
  include(CheckLinkerFlag)
  set(candidates lld gold)
  if(NOT MP_LINKER STREQUAL "auto")
    set(candidates ${MP_LINKER})
  endif()
  foreach(ld IN LISTS candidates)
    string(TOUPPER "${ld}" LD)
    check_linker_flag(CXX "-fuse-ld=${ld}" MP_HAS_LINKER_${LD})
    if(MP_HAS_LINKER_${LD})
      add_link_options("-fuse-ld=${ld}")
      message(STATUS "Linker: ${ld}")
      return()
    endif()
  endforeach()
  message(STATUS "Linker: the compiler's default")
endfunction()

# Test-only code: the test sources are compiled in unity batches and without heavy optimisation;
# what they test, the engine and window libraries, stays built as the program is. Every
# executable target of the given folder and its subfolders is handled, so a new test executable
# needs nothing here.
function(mp_speed_up_tests dir)
  # The files that stay out of the batches.
  if(EXISTS "${dir}/UnityAlone.cmake")
    include("${dir}/UnityAlone.cmake")
  endif()
  get_property(alone GLOBAL PROPERTY MP_UNITY_ALONE)
  foreach(f IN LISTS alone)
    set_source_files_properties("${CMAKE_SOURCE_DIR}/${f}" DIRECTORY "${dir}"
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT t MATCHES "^test_")
      continue()
    endif()
    # A unity batch parses the test framework and Qt's headers once for several files, which
    # is cheaper than a precompiled header per test executable.
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8
                                          DISABLE_PRECOMPILE_HEADERS ON)
    # The float results do not depend on the optimisation level (no contraction, no fast-math).
    target_compile_options(${t} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subdirs)
    mp_speed_up_tests("${s}")
  endforeach()
endfunction()

# Test files that define helpers under the same names as another file of their executable: each is
# compiled alone instead of inside a unity batch (paths relative to the source tree).
function(mp_unity_alone)
  set_property(GLOBAL APPEND PROPERTY MP_UNITY_ALONE ${ARGN})
endfunction()

# The benchmarks are many executables of one file each. With MP_BENCH_WITH_TESTS they are left out
# of the default build and built by a test of their own ("build_benchmarks"), which runs beside
# the other tests; "cmake --build build --target mp_benchmarks" builds them alone.
function(mp_benches_beside_tests dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  set(benches)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    # moc's scan and its empty compilation unit cost every benchmark without a Qt object.
    get_target_property(srcs ${t} SOURCES)
    get_target_property(srcdir ${t} SOURCE_DIR)
    set(needs_moc OFF)
    foreach(s IN LISTS srcs)
      if(NOT IS_ABSOLUTE "${s}")
        set(s "${srcdir}/${s}")
      endif()
      if(EXISTS "${s}")
        file(STRINGS "${s}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \"[^\"]*\\.moc\"")
        if(hits)
          set(needs_moc ON)
        endif()
      endif()
    endforeach()
    if(NOT needs_moc)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
    get_target_property(excluded ${t} EXCLUDE_FROM_ALL)
    if(NOT excluded)
      list(APPEND benches ${t})
    endif()
  endforeach()
  if(NOT benches)
    return()
  endif()
  add_custom_target(mp_benchmarks DEPENDS ${benches})
  if(MP_BENCH_WITH_TESTS AND MP_BUILD_TESTS)
    set_target_properties(${benches} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_test(NAME build_benchmarks
             COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target mp_benchmarks --parallel 4)
    set_tests_properties(build_benchmarks PROPERTIES PROCESSORS 4 TIMEOUT 3600)
  endif()
endfunction()
