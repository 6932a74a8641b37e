#!/usr/bin/env bash
# Screenshots of the data analysis, trend and recommendation pages on the bundled
# history, taken from the real window under Xvfb:
#   xvfb-run -a -s '-screen 0 1024x768x24' bash tools/analysis-screenshots.sh
# Needs build/app/mirelk, imagemagick (import) and xdotool. The window sits at
# 0,0 without a window manager; its toolbar buttons are clicked by position.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$HOME" "$scratch/data"

build/app/mirelk --data-dir "$scratch/data" &
app=$!
sleep 3

shot() {  # shot X Y FILE: click the toolbar button at X,Y and take the window
    xdotool mousemove "$1" "$2" click 1
    xdotool mousemove 790 600  # away from the buttons and charts: no hover, no tooltip
    sleep 1
    import -window root -crop 800x650+0+0 +repage "$3"
}

shot 240 50 docs/screenshot-analysis.png
# The sum chart shows the range labels; its radio button is the third.
xdotool mousemove 30 210 click 1
sleep 1
import -window root -crop 800x650+0+0 +repage docs/screenshot-analysis.png
shot 305 50 docs/screenshot-trend.png
shot 370 50 docs/screenshot-recommend.png
