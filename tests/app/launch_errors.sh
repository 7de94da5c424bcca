#!/bin/bash
# What keeps the book from opening is told in one line, and is never a crash. Where its files are damaged, a message
# box of the system's own tells whoever is at the screen as well, and the app ends when it is closed.
source "$(dirname "$0")/common.sh"

refuses() {
    local status=0
    timeout 60 "$program" 2>"$scratch/said" || status=$?
    ((status == 1)) || fail "$1: the exit status is $status"
    told "$1" "$2"
}
told() {
    [[ $(wc -l <"$scratch/said") == 1 ]] && grep -q "^fern-valley: .*$2" "$scratch/said" || fail "$1"
}

# The box, which is the only window of that name: the book's own window is drawn by the dummy driver.
box() {
    local window
    for window in $(xdotool search --onlyvisible --maxdepth 1 --class ''); do
        [[ $(xdotool getwindowname "$window" 2>/dev/null) == "Fern Valley" ]] && echo "$window" && return 0
    done
    return 1
}
shown_or_gone() { box >/dev/null || ! kill -0 "$app" 2>/dev/null; }
refuses_damaged() {
    : >"$scratch/said"
    "$program" 2>"$scratch/said" &
    app=$!
    eventually shown_or_gone
    local window
    window=$(box) || fail "$1: no message box"
    kill -0 "$app" 2>/dev/null || fail "$1: it ended before its message box was closed"
    # The box may not be listening yet when it first shows.
    closes() { xdotool key --window "$window" Return 2>/dev/null; sleep 0.2; ! kill -0 "$app" 2>/dev/null; }
    eventually closes
    local status=0
    wait "$app" || status=$?
    ((status == 1)) || fail "$1: the exit status is $status"
    told "$1" "$2"
}

DISPLAY=:4711 refuses "no display" "no display"

# A screen of its own for the message boxes, which no other test can share. Left to itself, the server starts afresh
# whenever its last client leaves, as each box and each search here does, and hangs up on whoever connects meanwhile:
# on a busy machine that was the next box, which then never showed.
Xvfb -displayfd 3 -noreset -screen 0 1400x768x24 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
truncate --size 100 "$content/fonts/Andika-Bold.ttf"
refuses_damaged "a damaged font" Andika-Bold.ttf
sounds=("$content"/sounds/*.ogg)
truncate --size -100 "${sounds[0]}"
refuses_damaged "a damaged sound" "${sounds[0]##*/}"
pictures=("$content"/pictures/*.webp)
rm "${pictures[0]}"
refuses_damaged "a missing picture" "${pictures[0]##*/}"
truncate --size -100 "$content/book.pack"
refuses_damaged "a damaged pack" ""
rm -r "$content"
refuses_damaged "no content" book.pack
