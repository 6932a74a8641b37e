#!/usr/bin/env bash
# Takes docs/screenshot-replay.png: the "历史回测" dialog of the scoring page for
# ten fixed tickets over the newest 1000 draws of the bundled history, the
# pointer on a bar of the chart. Needs xvfb, xdotool and imagemagick; run from
# anywhere:
#   xvfb-run -a -s '-screen 0 1024x768x24' tools/screenshots/replay.sh
# The pointer positions are those of the window at 0,0 without a window manager.
source "$(dirname "$0")/common.sh"
# The settings' window presets the dialog's: the newest 1000 draws.
printf '[Sys]\r\nFenXiTimes=1000\r\n' > "$DATA/config"
start_app

xdotool mousemove 110 50 click 1; sleep 0.5   # 单式评分
xdotool mousemove 60 200 click 1; sleep 0.3   # the input area
for line in "03 09 14 20 27 31+05" "05 11 16 22 25 32+09" "02 07 13 18 26 33+12" \
            "01 08 15 19 24 30+03" "04 10 17 21 28 29+16" "06 12 14 23 27 31+07" \
            "02 09 11 20 25 32+01" "07 13 16 22 26 30+10" "01 05 18 24 28 33+14" \
            "03 08 12 19 21 29+06"; do
    xdotool type --delay 5 "$line"
    xdotool key alt+Return
done
xdotool mousemove 105 606 click 1   # 历史回测: the dialog opens and replays at once
sleep 3
DIALOG=$(xdotool search --name '历史回测' | head -1)
eval "$(xdotool getwindowgeometry --shell "$DIALOG")"
# The pointer on the best draw's bar would need the chart's figures; a bar in
# the middle of the chart (the left half of the dialog) shows how the tooltip reads.
xdotool mousemove $((X + WIDTH / 4)) $((Y + HEIGHT - 95)); sleep 1.5
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage docs/screenshot-replay.png
