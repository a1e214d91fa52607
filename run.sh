#!/usr/bin/env bash
# Installs what is missing, builds what the program needs, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
# Without a display Qt aborts at start; say so before anything is built.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are not set); to run without one: QT_QPA_PLATFORM=offscreen ./run.sh" >&2
  exit 1
fi
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# Precompiled headers are cacheable only with this sloppiness.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
# The program, the decoder it reads pictures with, the OpenCL probe and the translations; the
# tests and tools are test.sh's.
cmake --build "$BUILD_DIR" --target tavrel tavrel-decode OpenCLCheck tavrel_translations
exec "$BUILD_DIR/app/tavrel" "$@"
