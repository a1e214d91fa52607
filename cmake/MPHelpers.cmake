# Helpers shared by every layer.

# mp_add_library(NAME <target> DIRS <dir>... LIBS <lib>... [PCH <header>...])
# Sources are every .cpp/.h in the given folders (relative to the calling CMakeLists).
function(mp_add_library)
  cmake_parse_arguments(A "" "NAME" "DIRS;LIBS;PCH;EXTRA" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h")
    list(APPEND srcs ${s})
  endforeach()
  add_library(${A_NAME} STATIC ${srcs} ${A_EXTRA})
  target_link_libraries(${A_NAME} PUBLIC ${A_LIBS})
  mp_autogen_follows_sources(${A_NAME})
  if(A_PCH)
    target_precompile_headers(${A_NAME} PRIVATE ${A_PCH})
  endif()
endfunction()

# moc reruns only when a header it already knows changes: a header newly added to the glob would go
# unseen in an existing build tree. When the source list changes, drop moc's stamp so it runs again.
function(mp_autogen_follows_sources target)
  get_target_property(srcs ${target} SOURCES)
  string(SHA1 hash "${srcs}")
  set(record "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_sources.sha1")
  if(EXISTS "${record}")
    file(READ "${record}" old)
    if(NOT old STREQUAL hash)
      file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
  endif()
  file(WRITE "${record}" "${hash}")
endfunction()

# mp_add_test(NAME <exe> DIRS <dir>... LIBS <lib>... [GUI])
# One test executable per source folder; every test gets the offscreen platform and a HOME of its own.
function(mp_add_test)
  cmake_parse_arguments(A "GUI" "NAME" "DIRS;LIBS;PCH" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h")
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${A_NAME} ${srcs})
  mp_autogen_follows_sources(${A_NAME})
  if(A_GUI)
    target_link_libraries(${A_NAME} PRIVATE mp_testmain_gui ${A_LIBS})
  else()
    target_link_libraries(${A_NAME} PRIVATE mp_testmain_core ${A_LIBS})
  endif()
  target_precompile_headers(${A_NAME} PRIVATE <gtest/gtest.h> <QtCore/QString> <vector> <cstdint>)
  # Test discovery passes one environment entry only (a list would be split into properties); the
  # test mains give every test process a fresh temporary HOME of its own, so the per-user folder
  # of the person running the tests is never touched.
  gtest_discover_tests(${A_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
