#!/usr/bin/env bash
# Installs every Debian package the project needs, then configures and builds.
# Safe to run again: apt-get skips what is there, cmake rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ make pkg-config libgtest-dev
  qt6-base-dev qt6-l10n-tools libgl-dev libxcb1-dev fonts-dejavu-core
  libqscintilla2-qt6-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libxslt1-dev libxml2-dev xsltproc poppler-utils
  libzip-dev zip unzip
  unixodbc-dev unixodbc libsqliteodbc odbc-postgresql postgresql
  libsodium-dev
  python3
  xvfb xdotool
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${BRISEL_WARNINGS_AS_ERRORS:-OFF}"
cmake --build build -j "$(nproc)"
