#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages), then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# chromium shows the live view's page to its test. Qt Charts' CMake package needs Qt OpenGL's
# (libqt6opengl6-dev), which qt6-charts-dev does not pull in.
# firebird3.0-server brings the server program and the script of its security database, from which
# the tests start private servers of their own; whether apt starts the system's service does not matter.
packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-websockets-dev libgl-dev
          firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
          libbenchmark-dev libxcb1-dev xvfb xauth fonts-dejavu-core fonts-urw-base35
          dpkg-dev file desktop-file-utils appstream clang-format-14 chromium
          libqrencode-dev libmuparser-dev qt6-charts-dev libqt6opengl6-dev poppler-utils)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# With --install-only it stops here: CI checks the format before anything is built.
[ "${1:-}" = "--install-only" ] && exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DR5_WERROR="${R5_WERROR:-OFF}" >/dev/null
cmake --build build --parallel "$(nproc)"
