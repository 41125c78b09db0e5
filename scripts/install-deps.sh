#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zavelto need, when any
# of them is missing: as root directly, else through sudo. Usage: install-deps.sh [test|fuzz]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config
          libfreetype-dev libfontconfig-dev fontconfig fonts-dejavu-core
          libx11-dev libxext-dev libpng-dev)
if [[ "${1:-}" == "test" ]]; then
    packages+=(libgtest-dev libgmock-dev googletest libbenchmark-dev
               xvfb xdotool imagemagick x11-utils python3
               desktop-file-utils man-db libcap2-bin dpkg-dev binutils)
elif [[ "${1:-}" == "fuzz" ]]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
    as_root=(sudo)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), or run this as a user with sudo." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
