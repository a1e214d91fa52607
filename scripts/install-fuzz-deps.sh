#!/usr/bin/env bash
# The fuzz build (cmake -DMP_FUZZ=ON) needs clang and its libFuzzer and sanitizer runtimes; the
# normal build and tests do not.
set -euo pipefail
# Debian 12 ships libFuzzer and the sanitizer runtimes with clang's common files.
PACKAGES=(clang libclang-common-14-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
