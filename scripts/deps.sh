#!/usr/bin/env bash
# Installs what building, running, testing and benchmarking Quorvane needs on Debian 12, when it
# is missing.
set -euo pipefail
packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libjpeg62-turbo-dev libturbojpeg0-dev libjpeg-turbo-progs
    fonts-dejavu-core
    fp-utils libchm-dev
    xdg-utils
    time mawk
    desktop-file-utils appstream shared-mime-info dpkg-dev
    xvfb xauth xdotool
    libreoffice-writer libreoffice-dev unzip poppler-utils
    libzip-dev qt6-charts-dev libqt6opengl6-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq -o DPkg::Lock::Timeout=600
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
fi
