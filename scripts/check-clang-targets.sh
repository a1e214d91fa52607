#!/usr/bin/env bash
# The wide loops' target regions must compile with clang too (the fuzz build uses it). Runs clang's
# front end over every source that uses them, without optimising or writing objects; a plain
# syntax check would not do: clang reports an always-inline helper outside its target only while
# generating code. Exits 77 (skipped) when clang is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANGXX="${CLANGXX:-$(command -v clang++ || command -v clang++-15 || true)}"
if [ -z "$CLANGXX" ]; then
  echo "clang++ not installed: target regions not checked"
  exit 77
fi
mapfile -t files < <(grep -rlE 'MP_TARGET_AVX|MP_ColourWide\.h|MP_ColourLanes\.h' --include='*.cpp' engine tests/engine | sort)
[ ${#files[@]} -gt 0 ] || { echo "no sources with target regions found"; exit 1; }
printf '%s\n' "${files[@]}" |
  xargs -P "${JOBS:-4}" -I{} "$CLANGXX" -std=c++20 -I. -ffp-contract=off -O0 \
    -S -emit-llvm -o /dev/null {}
echo "${#files[@]} sources with target regions compile with $CLANGXX"
