#!/usr/bin/env bash
# Builds Quorvane with warnings taken as errors and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DQUORVANE_WERROR=ON "$@"
# The screenshot tools are built too: they drive the real windows and must keep up with them.
cmake --build build -j"$(nproc)" --target quorvane-screen-tools
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
