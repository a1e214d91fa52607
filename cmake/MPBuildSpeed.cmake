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
    # Debian's versioned lld packages (lld-15, ...) install "ld.lld-N" only; the compiler looks for
    # "ld.lld", so a folder of the build offers it under that name.
    if(ld STREQUAL "lld")
      find_program(MP_LLD_VERSIONED NAMES ld.lld-15 ld.lld-16 ld.lld-17 ld.lld-14)
      if(MP_LLD_VERSIONED)
        set(lld_dir "${CMAKE_BINARY_DIR}/mp-linker")
        file(MAKE_DIRECTORY "${lld_dir}")
        file(CREATE_LINK "${MP_LLD_VERSIONED}" "${lld_dir}/ld.lld" SYMBOLIC)
        check_linker_flag(CXX "-B${lld_dir}/;-fuse-ld=lld" MP_HAS_LINKER_LLD_VERSIONED)
        if(MP_HAS_LINKER_LLD_VERSIONED)
          add_link_options("-B${lld_dir}/" "-fuse-ld=lld")
          message(STATUS "Linker: lld (${MP_LLD_VERSIONED})")
          return()
        endif()
      endif()
    endif()
  endforeach()
  message(STATUS "Linker: the compiler's default")
endfunction()

# Every library's moc step waits by default for every library it links to be built, which makes
# the layers compile one after the other: the widgets only after the slowest engine file, the main
# window only after every lower layer. No library here needs another's build products to be
# compiled (only to be linked), so the moc steps and the files of all layers start at once. A
# macro, to set the default for every target made after it.
macro(mp_compile_layers_at_once)
  set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
endmacro()

# The .cpp files of a target, with absolute paths.
function(mp_target_cpp_files target out)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(srcdir ${target} SOURCE_DIR)
  set(files)
  foreach(f IN LISTS srcs)
    if(NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${f}")
      set(f "${srcdir}/${f}")
    endif()
    list(APPEND files "${f}")
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Test-only code: the test sources are compiled in unity groups and without heavy optimisation;
# what they test, the engine and window libraries, stays built as the program is. Every
# executable target of the given folder and its subfolders is handled, so a new test executable
# needs nothing here.
function(mp_speed_up_tests dir)
  # The unity groups of the test files.
  if(EXISTS "${dir}/UnityGroups.cmake")
    include("${dir}/UnityGroups.cmake")
  endif()
  get_property(groups GLOBAL PROPERTY MP_UNITY_GROUPS)
  foreach(g IN LISTS groups)
    get_property(files GLOBAL PROPERTY MP_UNITY_GROUP_${g})
    list(TRANSFORM files PREPEND "${CMAKE_SOURCE_DIR}/")
    set_source_files_properties(${files} DIRECTORY "${dir}" PROPERTIES UNITY_GROUP "${g}")
  endforeach()
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT t MATCHES "^test_")
      continue()
    endif()
    # A unity group parses the test framework and Qt's headers once for several files, which
    # is cheaper than a precompiled header per test executable.
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
                                          DISABLE_PRECOMPILE_HEADERS ON)
    # A file compiled alone still sees the headers of the precompiled header first, as before.
    get_target_property(pch ${t} PRECOMPILE_HEADERS)
    if(pch)
      set(includes)
      foreach(h IN LISTS pch)
        string(REGEX REPLACE "^<(.*)>$" "\\1" h "${h}")
        list(APPEND includes "-include${h}")
      endforeach()
      mp_target_cpp_files(${t} files)
      foreach(f IN LISTS files)
        get_source_file_property(group "${f}" DIRECTORY "${dir}" UNITY_GROUP)
        if(NOT group)
          set_source_files_properties("${f}" DIRECTORY "${dir}" PROPERTIES COMPILE_OPTIONS "${includes}")
        endif()
      endforeach()
    endif()
    # The float results do not depend on the optimisation level (no contraction, no fast-math).
    target_compile_options(${t} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subdirs)
    mp_speed_up_tests("${s}")
  endforeach()
endfunction()

# mp_unity_group(<name> <file>...): test files compiled together as one unit (paths relative to the
# source tree). A file in no group is compiled alone: files whose file-local helpers share names
# cannot share a group.
function(mp_unity_group name)
  set_property(GLOBAL APPEND PROPERTY MP_UNITY_GROUPS ${name})
  set_property(GLOBAL PROPERTY MP_UNITY_GROUP_${name} ${ARGN})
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
    # A benchmark's own file (its loops, set-up and the reference forms it compares) at -O2: -O3
    # doubles the compile time of some for no effect on what they measure, which is the
    # libraries' code, built as the program is.
    target_compile_options(${t} PRIVATE $<$<CONFIG:Release>:-O2>)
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
    # It starts first and compiles on every core, while holding half of the test slots: the other
    # tests keep running beside it, many of them waiting on processes and timers rather than
    # computing.
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    math(EXPR slots "(${cores} + 1) / 2")
    add_test(NAME build_benchmarks
             COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target mp_benchmarks --parallel ${cores})
    # CTest starts the tests others depend on first; without a dependent this one would wait for
    # free slots until the very end.
    set_tests_properties(build_benchmarks PROPERTIES PROCESSORS ${slots} COST 1000000 TIMEOUT 3600
                         FIXTURES_SETUP mp_benchmarks_built)
    list(GET benches 0 first)
    add_test(NAME benchmarks_start COMMAND $<TARGET_FILE:${first}> --benchmark_list_tests=true)
    set_tests_properties(benchmarks_start PROPERTIES FIXTURES_REQUIRED mp_benchmarks_built)
  endif()
endfunction()

# The window layers' code (widgets, dialogs, docks, settings, the shell) compiles at -O2: it spends
# its time in Qt, and -O3 costs a fifth more compile time there for nothing measurable. A file of
# these layers that walks pixel, sample or float buffers keeps the program's -O3, found by what it
# declares, so a new one needs nothing here. The engine, the document and the decoder are not
# touched. The float results do not depend on the level (no contraction, no fast-math).
function(mp_window_layers_at_O2)
  set(widget_libraries mp_dormant mp_presets mp_docks mp_tools mp_batch mp_dialogs mp_raw mp_video mp_mainwindow)
  set(pixel_code "unsigned short ?\\*|uint16_t ?\\*|uint8_t ?\\*|uchar ?\\*|scanLine|constBits|\\.bits\\(\\)|float ?\\*")
  foreach(t IN ITEMS mp_platform mp_engine_ui mp_gui mp_dormant mp_postprocessing mp_presets mp_docks
                     mp_tools mp_batch mp_dialogs mp_raw mp_video mp_mainwindow mp_app)
    if(NOT TARGET ${t})
      continue()
    endif()
    target_compile_options(${t} PRIVATE $<$<CONFIG:Release>:-O2>)
    # Window libraries without a precompiled header of their own take the widget library's: each of
    # their files parses Qt's widget headers, which is most of a small file's compile time.
    get_target_property(pch ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT pch AND NOT reused AND TARGET mp_gui AND t IN_LIST widget_libraries)
      target_precompile_headers(${t} REUSE_FROM mp_gui)
    endif()
    get_target_property(srcdir ${t} SOURCE_DIR)
    mp_target_cpp_files(${t} files)
    foreach(f IN LISTS files)
      file(STRINGS "${f}" hits REGEX "${pixel_code}" LIMIT_COUNT 1)
      if(hits)
        set_property(SOURCE "${f}" DIRECTORY "${srcdir}" APPEND PROPERTY COMPILE_OPTIONS $<$<CONFIG:Release>:-O3>)
      endif()
    endforeach()
  endforeach()
endfunction()

# A library's resource files (.qrc) are compiled in an object library of their own whose objects go
# into the library's archive as before: rcc's steps inherit every dependency of the target they
# belong to, so a library with icons could not start compiling before every library it links was
# archived. The resource objects depend on nothing.
function(mp_resources_apart)
  foreach(t IN LISTS ARGN)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(srcs ${t} SOURCES)
    get_target_property(srcdir ${t} SOURCE_DIR)
    set(keep)
    set(qrcs)
    foreach(f IN LISTS srcs)
      if(f MATCHES "\\.qrc$")
        if(NOT IS_ABSOLUTE "${f}")
          set(f "${srcdir}/${f}")
        endif()
        list(APPEND qrcs "${f}")
      else()
        list(APPEND keep "${f}")
      endif()
    endforeach()
    if(NOT qrcs)
      continue()
    endif()
    add_library(${t}_qrc OBJECT ${qrcs})
    set_target_properties(${t}_qrc PROPERTIES AUTORCC ON AUTOMOC OFF AUTOUIC OFF)
    # Compiled with Qt's core definitions only; the generated files need nothing else.
    target_link_libraries(${t}_qrc PRIVATE Qt6::Core)
    set_property(TARGET ${t} PROPERTY SOURCES ${keep})
    target_sources(${t} PRIVATE $<TARGET_OBJECTS:${t}_qrc>)
  endforeach()
endfunction()

# The window and document layers' files compile in groups of neighbours (same folder, same
# optimisation level): each file alone spends most of its time loading the precompiled header and
# parsing Qt's headers, which a group does once. A group is a generated file that includes its
# members; they are kept in the target as headers, so editors and moc see them as before. Files with
# definitions of their own, or marked SKIP_UNITY_BUILD_INCLUSION, still compile alone. File-local
# names (anonymous namespaces, statics) must differ between the files of a group.
set(MP_GROUP_FILES 5 CACHE STRING "Most files in one compiled group of the window and document layers (1: every file alone)")
set(MP_GROUP_BYTES 48000 CACHE STRING "Most source bytes in one compiled group of the window and document layers")
function(mp_group_library_files)
  if(MP_GROUP_FILES LESS 2)
    return()
  endif()
  foreach(t IN LISTS ARGN)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(srcdir ${t} SOURCE_DIR)
    get_target_property(bindir ${t} BINARY_DIR)
    mp_target_cpp_files(${t} files)
    # The files that may share a group, by folder and options; the others compile alone.
    set(keys)
    foreach(f IN LISTS files)
      get_filename_component(f "${f}" ABSOLUTE)
      if(NOT EXISTS "${f}" OR NOT f MATCHES "^${CMAKE_SOURCE_DIR}/")
        continue()
      endif()
      get_source_file_property(skip "${f}" DIRECTORY "${srcdir}" SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(defs "${f}" DIRECTORY "${srcdir}" COMPILE_DEFINITIONS)
      get_source_file_property(flags "${f}" DIRECTORY "${srcdir}" COMPILE_FLAGS)
      get_source_file_property(incs "${f}" DIRECTORY "${srcdir}" INCLUDE_DIRECTORIES)
      if(skip OR defs OR flags OR incs)
        continue()
      endif()
      get_source_file_property(opts "${f}" DIRECTORY "${srcdir}" COMPILE_OPTIONS)
      if(NOT opts)
        set(opts "")
      endif()
      get_filename_component(dir "${f}" DIRECTORY)
      string(SHA1 key "${dir}|${opts}")
      if(NOT key IN_LIST keys)
        list(APPEND keys ${key})
        set(opts_${key} "${opts}")
        set(files_${key})
      endif()
      list(APPEND files_${key} "${f}")
    endforeach()
    set(n 0)
    set(outputs)
    foreach(key IN LISTS keys)
      set(members ${files_${key}})
      list(SORT members)
      list(APPEND members "<end>")
      set(group)
      set(group_bytes 0)
      foreach(f IN LISTS members)
        list(LENGTH group count)
        if(count GREATER 0 AND (f STREQUAL "<end>" OR count GREATER_EQUAL MP_GROUP_FILES
                                OR group_bytes GREATER_EQUAL MP_GROUP_BYTES))
          # One file alone stays as it is.
          if(count GREATER 1)
            math(EXPR n "${n} + 1")
            set(out "${bindir}/${t}_groups/group_${n}.cpp")
            set(content "// Generated: the files of one compiled group.\n")
            foreach(g IN LISTS group)
              file(RELATIVE_PATH rel "${bindir}/${t}_groups" "${g}")
              string(APPEND content "#include \"${rel}\"\n")
            endforeach()
            file(CONFIGURE OUTPUT "${out}" CONTENT "${content}")
            set_source_files_properties(${group} DIRECTORY "${srcdir}" PROPERTIES HEADER_FILE_ONLY ON)
            set_source_files_properties("${out}" DIRECTORY "${srcdir}" PROPERTIES SKIP_AUTOGEN ON
                                        COMPILE_OPTIONS "${opts_${key}}")
            list(APPEND outputs "${out}")
          endif()
          set(group)
          set(group_bytes 0)
        endif()
        if(NOT f STREQUAL "<end>")
          list(APPEND group "${f}")
          file(SIZE "${f}" bytes)
          math(EXPR group_bytes "${group_bytes} + ${bytes}")
        endif()
      endforeach()
    endforeach()
    if(outputs)
      target_sources(${t} PRIVATE ${outputs})
    endif()
  endforeach()
endfunction()
