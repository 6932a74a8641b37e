#!/bin/bash
# What a screen reader meets when the scoring list of 1,000 tickets is sorted:
# the time to read every row's first columns over the AT-SPI bus before the
# sort (twice: the second pass reads objects the window already made) and
# after a click on "总得分值". Needs Xvfb, xdotool, at-spi2-core and dbus.
#   tools/atspi-probe/sort-read.sh APP PROBE [COLUMNS]
set -euo pipefail
APP=$(realpath "$1")
PROBE=$(realpath "$2")
COLUMNS=${3:-3}
if [ -z "${MIRELK_PROBE_IN_SESSION:-}" ]; then
  MIRELK_PROBE_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
Xvfb :77 -screen 0 1280x1024x24 >/dev/null 2>&1 &
sleep 1
export DISPLAY=:77
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
mkdir "$WORK/data"
cp "$HERE/../../res/his.xml" "$WORK/data/"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$APP" --data-dir "$WORK/data" >/dev/null 2>&1 &
sleep 4
ADDRESS=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
          --method org.a11y.Bus.GetAddress | sed "s/^('\(.*\)',)$/\1/")
# 单式评分 in the tool bar, then 1,000 random tickets scored.
xdotool mousemove 110 50 click 1
sleep 0.5
"$PROBE" "$ADDRESS" setentry 10 1000 >/dev/null
"$PROBE" "$ADDRESS" press "随机N注到输入" >/dev/null
sleep 1
"$PROBE" "$ADDRESS" press "投注评分" >/dev/null
sleep 2
echo "before the sort:"
"$PROBE" "$ADDRESS" read 1 "$COLUMNS" 2
# The "总得分值" header of the list, at this screen size.
xdotool mousemove 433 167 click 1
sleep 0.5
echo "after the sort:"
"$PROBE" "$ADDRESS" read 1 "$COLUMNS" 1
