#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; only what is missing.
#   install-deps.sh [all|build|test]
# "build": what compiling and linking need; "test": what only running the program and the tests
# needs (test.sh installs it in the background while the build runs); "all" (the default): both.
set -euo pipefail
MODE="${1:-all}"
case "$MODE" in all|build|test) ;; *) echo "usage: $0 [all|build|test]" >&2; exit 2 ;; esac

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
  libfreeimage-dev
  ocl-icd-opencl-dev opencl-headers pocl-opencl-icd
  ffmpeg
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  # The tests compile the wide loops' target regions with clang as well. The OpenCL runtime
  # already depends on clang 15; the default clang (14) would add a second compiler and LLVM.
  clang-15
  locales
  # Links the test and benchmark executables much faster than the default linker (gold if absent).
  # Version 15: its LLVM is already here for the translation tools; "lld" would add LLVM 14.
  lld-15
  # A compiler cache pays from the second build on; a fresh machine's first build only fills it.
  ccache
)
# Not needed to compile: the OpenCL runtime, the video tools, the target-region check, the
# locales, and the compiler cache (test.sh builds without it where it was missing).
RUN_ONLY=(pocl-opencl-icd ffmpeg clang-15 locales ccache)
# Later layers append here.
if [ -f "$(dirname "$0")/extra-packages.txt" ]; then
  while read -r p; do [ -n "$p" ] && [ "${p#\#}" = "$p" ] && PACKAGES+=("$p"); done < "$(dirname "$0")/extra-packages.txt"
fi

is_run_only() {
  local r
  for r in "${RUN_ONLY[@]}"; do [ "$r" = "$1" ] && return 0; done
  return 1
}
missing=()
missing_anywhere=0
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing_anywhere=1
    if [ "$MODE" = all ] || { [ "$MODE" = test ] && is_run_only "$p"; } ||
       { [ "$MODE" = build ] && ! is_run_only "$p"; }; then
      missing+=("$p")
    fi
  fi
done
# The start-up tests run under a German locale too (decimal commas must not reach the logs).
ensure_german_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}
german_locale_if_asked() {
  if [ "$MODE" != build ]; then ensure_german_locale; fi
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# The package lists are read again once per run: by the "build" step when anything at all is
# missing (test.sh then sets MP_APT_LISTS_FRESH for the "test" step beside the build).
if [ "$MODE" != test ]; then
  need_update=$missing_anywhere
else
  need_update=0
  if [ ${#missing[@]} -gt 0 ] && [ -z "${MP_APT_LISTS_FRESH:-}" ]; then need_update=1; fi
fi
# Lists fetched within the last hour are fresh enough (apt sets their modification time to the
# mirror's, so the change time tells when they arrived); should one name a file the mirror no
# longer has, the install below reads them again and retries.
lists_fresh() {
  [ -n "$(find /var/lib/apt/lists -maxdepth 1 -name '*_InRelease' -cmin -60 2>/dev/null | head -n 1)" ]
}
updated=0
if [ "$need_update" -eq 1 ] && ! lists_fresh; then $SUDO apt-get update -qq; updated=1; fi
if [ ${#missing[@]} -eq 0 ]; then german_locale_if_asked; exit 0; fi

# Without an fsync per unpacked file, as in Debian's container images: a cold install spends most
# of its time there.
dpkg_opts=(-o Dpkg::Options::=--force-unsafe-io)
# In a container or on a CI machine, which are thrown away, the packages' manuals, documentation
# and message catalogues are left out (as Debian's slim images do): fewer files to unpack. Only for
# this install; a developer's own machine keeps them and its dpkg settings are never touched.
if [ "$(id -u)" -eq 0 ] && { [ -f /.dockerenv ] || [ -f /run/.containerenv ] || [ "${CI:-}" = true ]; }; then
  for p in '/usr/share/doc/*' '/usr/share/man/*' '/usr/share/info/*' '/usr/share/locale/*'; do
    dpkg_opts+=(-o "Dpkg::Options::=--path-exclude=$p")
  done
  # Kept: the licences, and the aliases locale-gen reads.
  for p in '/usr/share/doc/*/copyright' '/usr/share/locale/locale.alias'; do
    dpkg_opts+=(-o "Dpkg::Options::=--path-include=$p")
  done
fi
install_missing() {
  $SUDO apt-get install -y -qq --no-install-recommends "${dpkg_opts[@]}" "${missing[@]}"
}
echo "Installing: ${missing[*]}"
if ! install_missing; then
  [ "$updated" -eq 0 ] || exit 1
  $SUDO apt-get update -qq
  install_missing
fi
german_locale_if_asked
