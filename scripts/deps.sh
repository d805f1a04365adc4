#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; does nothing when all
# are there. Run as root on Debian 12.
set -euo pipefail
# Gamepad mappings come with libsdl2-2.0-0 (SDL's built-in database; Debian 12 packages no other),
# and from SDL_GAMECONTROLLERCONFIG or ~/.config/velmora/gamecontrollerdb.txt when a pad is missing.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libphysfs-dev fonts-ipafont-gothic
  libcairo2-dev libpango1.0-dev libvorbis-dev libogg-dev fonts-dejavu-core libcli11-dev
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
