#!/bin/sh
# Opens the widget sampler in a real window on a virtual display and uses it with the system's own mouse: the X
# server's pointer moves and clicks, and the window has to turn that into touches. Skips without Xvfb or xdotool.
#
#     sampler_window_test.sh PROGRAM [PICTURE]
set -eu
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "needs xvfb-run and xdotool"; exit 77; }
[ -n "${SAMPLER_DISPLAY_READY:-}" ] ||
    SAMPLER_DISPLAY_READY=1 exec xvfb-run -a -s "-screen 0 1280x1400x24" "$0" "$@"

program=$1
picture=${2:-${OMBRIX_TEST_PICTURES:+$OMBRIX_TEST_PICTURES/WidgetSamplerWindow.png}}
log=$(mktemp)
"$program" 30 >"$log" &
pid=$!
trap 'kill $pid 2>/dev/null && wait $pid; rm -f "$log"' EXIT

wait_for() {  # a line of the program's output, for ten seconds at most
    for _ in $(seq 100); do
        grep -qxF "$1" "$log" && return 0
        sleep 0.1
    done
    echo "never saw: $1"
    cat "$log"
    exit 1
}

click() {  # the control at that path, where the program says it lies
    share=$(grep -F " $1" "$log" | grep '^at ' | head -n 1)
    set -- $share
    timeout 5 xdotool mousemove --sync "$(awk "BEGIN { print int($X + $2 * $WIDTH) }")" \
        "$(awk "BEGIN { print int($Y + $3 * $HEIGHT) }")" click 1
}

window=
for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || { echo "the sampler ended early"; cat "$log"; exit 1; }
    if grep -q ' Button$' "$log"; then
        window=$(xdotool search --onlyvisible --name '^Widget sampler$' 2>/dev/null | head -n 1 || true)
        [ -z "$window" ] || break
    fi
    sleep 0.1
done
[ -n "$window" ] || { echo "no window showed"; cat "$log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

click "List/Grid/Pill 1/Buy"
wait_for "status Bought Pill 1"
click "Tabs/Pets"
wait_for "status Clicked Pets"
click "Button"
wait_for "status Clicked Button"

if [ -n "$picture" ]; then
    if command -v import >/dev/null; then import -window root "$picture"; else echo "no picture without ImageMagick"; fi
fi
echo "the window took three clicks"
