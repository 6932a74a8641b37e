#!/usr/bin/env bash
# Takes docs/screenshot-prize-dlt.png: the prize check page with 大乐透 in play,
# ten typed lines (one refused) checked with 追加 against the newest bundled
# 大乐透 draw (26132: 02 09 16 26 35|06 11, the seven-level rules). Needs xvfb,
# xdotool and imagemagick; run from anywhere:
#   xvfb-run -a -s '-screen 0 1024x768x24' tools/screenshots/prize-dlt.sh
# The pointer positions are those of the window at 0,0 without a window manager.
source "$(dirname "$0")/common.sh"
start_app --game dlt

xdotool mousemove 435 50 click 1; sleep 0.7   # 中奖核对, the newest draw chosen
xdotool mousemove 100 300 click 1; sleep 0.2  # the input area
for line in "02 09 16 26 35+06 11" "02 09 16 26 35+06 01" "02 09 16 26 01+06 11" "02 09 16 26 01+06 03" \
            "02 09 16 01 03+06 11" "02 09 16 01 03+04 05" "02 09 01 03 04+06 11" "01 03 04 05 07+06 11" \
            "01 03 04 05 07+01 02" "02 09 16 26 35+06 13"; do
    xdotool type --delay 5 "$line"
    xdotool key alt+Return
done
xdotool key BackSpace
xdotool mousemove 660 141 click 1; sleep 0.3  # 追加投注
xdotool mousemove 306 141 click 1; sleep 0.8  # 中将核对
xdotool mousemove 600 700; sleep 0.3
import -window root -crop 800x650+0+0 +repage docs/screenshot-prize-dlt.png
