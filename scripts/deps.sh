#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build needs and the machine lacks.
# Usage: scripts/deps.sh [test|docs]   ("test" adds what the test suite and benchmarks need,
# "docs" what the API documentation needs)
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
want() { have_pkg "$1" || need+=("$1"); }

want cmake
want g++
want ninja-build
want libsqlite3-dev
if [ "${1:-}" = "test" ]; then
  want libgtest-dev
  want libgmock-dev
  want libbenchmark-dev
  want libexpat1-dev
  want qt6-base-dev
  # The Qt windows' frames are tested under a private X server with a window manager.
  want xvfb
  want openbox
  # Designer files are loaded back with QUiLoader (whose CMake package needs Qt's OpenGL
  # headers) and compiled with uic.
  want qt6-tools-dev
  want qt6-tools-dev-tools
  want libqt6uitools6
  want libqt6opengl6-dev
  # Faces with the widths of the designer's Windows fonts, so that captions of form files fit
  # their controls in Qt windows (adapters/qtfrm/src/designer_fonts.cpp names which draws which).
  want fonts-liberation2
  want fonts-liberation
  want fonts-dejavu-core
  want fonts-wine
  want fonts-crosextra-carlito
  want fonts-crosextra-caladea
  want fonts-arphic-uming
  want fonts-arphic-ukai
  want fonts-ipafont-gothic
  want fonts-ipafont-mincho
  want fonts-unfonts-core
  # The wxWidgets adapter (GTK 3) and its tests, under the same Xvfb and openbox.
  want libwxgtk3.2-dev
fi
if [ "${1:-}" = "docs" ]; then
  want doxygen
fi
pkgs=("${need[@]}")

if [ ${#pkgs[@]} -gt 0 ]; then
  echo "installing: ${pkgs[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${pkgs[@]}" >/dev/null
fi
