#!/usr/bin/env bash
# Takes docs/screenshot-scoring.png (40 random tickets scored against the bundled
# history, sorted by total from the highest, one row selected) and
# docs/screenshot-prize.png (eleven typed lines, one refused and one empty,
# checked against the newest bundled draw). Needs xvfb, xdotool and
# imagemagick; run from anywhere:
#   xvfb-run -a -s '-screen 0 1024x768x24' tools/screenshots/scoring-prize.sh
# The pointer positions are those of the window at 0,0 without a window manager.
source "$(dirname "$0")/common.sh"
start_app

xdotool mousemove 110 50 click 1; sleep 0.7                             # 单式评分
xdotool mousemove 177 523 click --repeat 3 1; xdotool type 40; sleep 0.2 # N= 40
xdotool mousemove 67 523 click 1; sleep 0.5                              # 随机N注到输入
xdotool mousemove 255 138 click 1; sleep 0.8                             # 投注评分
xdotool mousemove 435 168 click 1; sleep 0.5                             # 总得分值, twice:
xdotool mousemove 435 168 click 1; sleep 0.5                             # the highest first
xdotool mousemove 300 254 click 1; sleep 0.5                             # a row
xdotool mousemove 600 700; sleep 0.3
import -window root -crop 800x650+0+0 +repage docs/screenshot-scoring.png

xdotool mousemove 435 50 click 1; sleep 0.7   # 中奖核对, the newest draw chosen
xdotool mousemove 100 300 click 1; sleep 0.2  # the input area
for line in "07 10 11 14 21 26+13" "07 10 11 14 21 30+13" "07 10 11 14 25 30+01" "07 10 11 22 25 30+13" \
            "07 10 18 22 25 30+01" "01 02 03 04 05 06+13" "03 08 15 22 27 31+09" "11 26 07 14 10 21,13" \
            "07 10 11 14 21 34+13" "" "05 09 13 17 18 21+11"; do
    [ -n "$line" ] && xdotool type --delay 5 "$line"
    xdotool key alt+Return
done
xdotool key BackSpace
xdotool mousemove 306 141 click 1; sleep 0.8  # 中将核对
xdotool mousemove 600 700; sleep 0.3
import -window root -crop 800x650+0+0 +repage docs/screenshot-prize.png
