#!/usr/bin/env bash
# Installs the Debian packages VOLTRACE builds, runs and tests with. Idempotent and quiet
# when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libdxflib-dev libproj-dev proj-data proj-bin libfreeimage-dev
  libxlsxwriter-dev libfreexl-dev libsimpleini-dev libicu-dev zlib1g-dev
  fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3-ezdxf python3-numpy poppler-utils
  clang-format
  librecad
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
