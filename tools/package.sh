#!/usr/bin/env bash
# Installs what is needed and builds the Debian package (pictaro_<version>_<arch>.deb in build-deb/).
# The package's manager updates the program, so the program's own self-update is built out.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --package

build=build-deb
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPICTARO_SELF_UPDATE=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)
