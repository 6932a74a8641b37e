# Sourced by the screenshot scripts: a fresh data folder and user profile in
# $DATA, removed on exit with the window; start_app starts the window on it and
# waits until it has loaded the bundled history; its arguments go to the window
# (e.g. --game dlt).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
BUILD_DIR=${MIRELK_BUILD_DIR:-build}
DATA=$(mktemp -d)
APP=
trap '[ -z "$APP" ] || kill "$APP" 2>/dev/null || true; rm -rf "$DATA"' EXIT
export HOME="$DATA/home" XDG_CONFIG_HOME="$DATA/home/.config"
mkdir -p "$HOME"

start_app() {
    "$BUILD_DIR/app/mirelk" --data-dir "$DATA" "$@" >/dev/null 2>&1 &
    APP=$!
    sleep 4
}
