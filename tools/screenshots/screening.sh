#!/usr/bin/env bash
# Takes docs/screenshot-screening.png: the compound screening page with a
# 中6保5 reduction of nine reds and one blue shown and the ball tips popup of
# red 33 open. Needs xvfb, xdotool and imagemagick; run from anywhere:
#   xvfb-run -a -s '-screen 0 1024x768x24' tools/screenshots/screening.sh
# The pointer positions are those of the window at 0,0 without a window manager.
source "$(dirname "$0")/common.sh"
start_app

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
red() { local i=$(($1 - 1)); click $((32 + 24 * (i % 11))) $((138 + 32 * (i / 11))); }

for n in 3 5 8 12 17 21 26 30 33; do red "$n"; done
click $((32 + 24 * 6)) 255   # blue 7
click 84 428                 # 默认缩水结果
xdotool mousemove 250 203; sleep 0.3
xdotool mousemove 272 203; sleep 1   # over red 33: the popup fades in
import -window root -crop 800x650+0+0 +repage docs/screenshot-screening.png
