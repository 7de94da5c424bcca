#!/bin/bash
# The book gets to its menu and closes, although every picture and sound is cut short or lost once it has opened.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

files=("$content"/{assets,pictures,sounds}/*)
cp -r "$content" "$scratch/whole"

plays_on_after() {
    cp -r "$scratch/whole/." "$content"
    launch
    goes_on_drawing
    "$@" "${files[@]}"
    eventually menu_shown 1
    goes_on_drawing
    kill -TERM "$app"
    quits_cleanly
}

# A sound is left with a little to play, then with its headers alone, and then with less than those.
for size in 9000 4500 100; do
    plays_on_after truncate --size "<$size"
done
plays_on_after rm
