#!/usr/bin/env bash
# Sets up a Debian 12 machine for Mirelk, builds it, and then runs the program
# ("run") or every test ("test"). Safe to run again: it installs only what is
# missing and rebuilds only what changed. "serve" starts the demonstration update
# server on http://127.0.0.1:8080/; "package" builds the Debian package.
set -euo pipefail

cd "$(dirname "$0")/.."
BUILD_DIR=${MIRELK_BUILD_DIR:-build}
PACKAGES=(cmake ninja-build g++ qt6-base-dev zlib1g-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-noto-cjk)
# The install check: the Debian package (dpkg-shlibdeps, file), the menu entry,
# metainfo and manual page validators, lintian.
PACKAGES+=(dpkg-dev file desktop-file-utils appstream groff-base lintian)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    # MIRELK_WERROR=ON (what CI sets) turns any compiler warning into an error.
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRELK_WERROR="${MIRELK_WERROR:-OFF}"
    cmake --build "$BUILD_DIR" -j"$(nproc)"
}

case "${1:-}" in
    run)
        shift
        install_packages
        build
        exec "$BUILD_DIR/app/mirelk" "$@"
        ;;
    serve)
        shift
        install_packages
        build
        exec "$BUILD_DIR/tools/update-server/mirelk-update-server" "$@" "$BUILD_DIR/tools/update-server/demo"
        ;;
    test)
        install_packages
        build
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
        ;;
    package)
        install_packages
        build
        (cd "$BUILD_DIR" && cpack -G DEB)
        ;;
    *)
        echo "usage: bash tools/dev.sh run [mirelk options] | test | package | serve [server options]" >&2
        exit 2
        ;;
esac
