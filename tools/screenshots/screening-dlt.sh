#!/usr/bin/env bash
# Takes docs/screenshot-screening-dlt.png: the compound screening page while
# 大乐透 is in play, nine front numbers with one banker and four back numbers
# with one banker, filtered with the default 大乐透 rows over the bundled
# history. Needs xvfb, xdotool and imagemagick; run from anywhere:
#   xvfb-run -a -s '-screen 0 1024x768x24' tools/screenshots/screening-dlt.sh
# The pointer positions are those of the window at 0,0 without a window manager.
source "$(dirname "$0")/common.sh"
"$BUILD_DIR/app/mirelk" --data-dir "$DATA" --game dlt >/dev/null 2>&1 &
APP=$!
sleep 4

# Dialog units of the page to the screen: 6 x 13 base units, the page 81 pixels down.
at() { echo $(($1 * 6 / 4)) $((81 + $2 * 13 / 8)); }
click() { xdotool mousemove $(at "$1" "$2") click "${3:-1}"; sleep 0.3; }
front() { local i=$(($1 - 1)); click $((22 + 16 * (i % 11))) $((35 + 19 * (i / 11))) "${2:-1}"; }
back() { click $((22 + 15 * ($1 - 1))) 120 "${2:-1}"; }

for n in 3 7 11 16 20 24 28 31 35; do front "$n"; done
front 7 3                        # 前区胆码 07
for n in 2 5 9 12; do back "$n"; done
back 5 3                         # 后区胆码 05
click 16 139                     # 追加
click 245 287                    # 过滤并输出
sleep 0.3; xdotool mousemove 380 570 click 1; sleep 0.5  # its menu's 过滤全复式 (pixels)
xdotool mousemove 900 700; sleep 0.5
import -window root -crop 800x650+0+0 +repage docs/screenshot-screening-dlt.png
