#!/usr/bin/env bash
# Builds the Debian package of Quorvane in build-package/ (installs what is missing first) and
# prints its path. Install it with: sudo apt install ./build-package/quorvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/quorvane_*.deb
