#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building, running and testing.
set -euo pipefail
pkgs=(cmake ninja-build g++ make qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libgtest-dev
      libbenchmark-dev fonts-dejavu-core xvfb xauth poppler-utils
      clang libclang-rt-dev)  # clang and its libFuzzer for the fuzz targets
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
