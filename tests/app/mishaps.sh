#!/bin/bash
# What can befall the running app on a desktop with a window manager.
source "$(dirname "$0")/common.sh"

HOME=$scratch XDG_CACHE_HOME=$scratch openbox --sm-disable --startup "touch $scratch/managed" >/dev/null 2>&1 &
eventually test -e "$scratch/managed"
SDL_AUDIODRIVER=dummy launch
eventually menu_shown 1
window=$(xdotool search --onlyvisible --name "Fern Valley")

draws_nothing() {
    local before
    before=$(pictures) && sleep 2
    (($(pictures) == before))
}
xdotool windowminimize "$window"
eventually draws_nothing
xdotool windowactivate "$window"
goes_on_drawing

kill -STOP "$app" && sleep 3 && kill -CONT "$app"
goes_on_drawing

touch "$scratch/lose-renderer"
eventually test ! -e "$scratch/lose-renderer"
goes_on_drawing

kill -TERM "$app"
quits_cleanly
