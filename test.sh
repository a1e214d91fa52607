#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh build
BUILD_DIR="${BUILD_DIR:-build}"
# On a machine without ccache (it installs beside the build) a new build directory is built without
# a compiler cache, and stays so: a cold cache only adds a preprocessor run per file, and taking it
# up on the next run would rebuild everything. Remove the build directory to build with it.
no_cache=()
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] && ! command -v ccache >/dev/null; then
  no_cache=(-DCCACHE_PROGRAM=OFF)
  echo "test.sh: ccache is not installed yet; $BUILD_DIR builds without a compiler cache"
fi
# What only the tests need (video tools, the OpenCL runtime, clang, the locales) and the compiler
# cache install while the build runs, and the tests wait for it. Where sudo would ask for a
# password it installs first.
deps_log="$(mktemp)"
if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
  MP_APT_LISTS_FRESH=1 bash scripts/install-deps.sh test >"$deps_log" 2>&1 &
else
  MP_APT_LISTS_FRESH=1 bash scripts/install-deps.sh test
  true &
fi
deps_pid=$!
# Never leave the package manager half-way, whatever ends this script.
trap 'wait "$deps_pid" 2>/dev/null || true' EXIT
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# Precompiled headers are cacheable only with this sloppiness.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "${no_cache[@]}" ${CMAKE_EXTRA:-}
cmake --build "$BUILD_DIR"
if ! wait "$deps_pid"; then
  cat "$deps_log" >&2
  echo "test.sh: installing the packages the tests need failed" >&2
  exit 1
fi
cat "$deps_log"
rm -f "$deps_log"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j"$(nproc)"
