#!/bin/bash
# The book opens, gets to its menu and closes, with every picture and every sound cut short or missing.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

plays_on() {
    launch
    eventually menu_shown 1
    goes_on_drawing
    kill -TERM "$app"
    quits_cleanly
}

files=("$content"/{assets,pictures,sounds}/*)
# A sound is left with a little to play, then with its headers alone, and then with less than those.
for size in 9000 4500 100; do
    truncate --size "<$size" "${files[@]}"
    plays_on
done
rm "${files[@]}"
plays_on
