#!/bin/bash
# Plays the installed app with a real mouse and keyboard, on a 1400 by 768 screen and without a sound device.
source "$(dirname "$0")/common.sh"

# The driver tells where a menu icon is, and the home button of the page that it opens.
mapfile -t places < <(printf '%s\n' 'tick 100' 'find ui2bt' 'tap ui2bt' 'tick 60' 'find homebt3_238' |
    "$build/fern-valley-driver" | sed -nE 's/\{"x":([0-9]+)[.0-9]*,"y":([0-9]+).*/\1 \2/p')

# The stage is 1024 by 768 pixels, between bars of 188.
click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" $((188 + x / 2)) $((y / 2)) click 1
}
there_and_back() {
    click "${places[0]}" && sleep 1
    click "${places[1]}" && sleep 1
    menu_shown 2
}

mkdir "$scratch/home"
# The app is left to look for a sound device by itself, and finds none.
unset SDL_AUDIODRIVER XDG_RUNTIME_DIR PULSE_SERVER
HOME=$scratch/home XDG_CACHE_HOME=$scratch/home ALSA_CONFIG_PATH=/dev/null launch
eventually menu_shown 1
window=$(xdotool search --onlyvisible --name "Fern Valley")
xdotool getwindowgeometry "$window" | grep -q 1024x768 || fail "the window is not the largest that fits"

for size in "1 1" "700 3" "2 768" "1400 768"; do
    xdotool windowsize "$window" $size
    goes_on_drawing
done
xdotool windowmove "$window" 0 0 windowfocus "$window"
eventually there_and_back

xdotool key Escape
quits_cleanly
[[ -z $(ls -A "$scratch/home") ]] || fail "it has written to storage"
