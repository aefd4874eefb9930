#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; packages named as
# arguments are wanted too (the fuzz script's compiler).
set -euo pipefail
packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev libhpdf-dev poppler-utils qt6-base-dev libcups2-dev cups fonts-liberation2 xvfb openbox)
missing=()
# The desktop's opener (xdg-open) shows the help pages and web pages.
packages+=(xdg-utils)
# The test build links with lld (see VARNO_LINKER in the test preset).
packages+=(lld)
# The older product's dBASE files are read through shapelib's DBF reader.
packages+=(libshp-dev)
packages+=("$@")
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
