#!/bin/bash
# What keeps the book from opening is told in one line, and is never a crash.
source "$(dirname "$0")/common.sh"

refuses() {
    local status=0
    timeout 60 "$program" 2>"$scratch/said" || status=$?
    ((status == 1)) || fail "$1: the exit status is $status"
    [[ $(wc -l <"$scratch/said") == 1 ]] && grep -q "^fern-valley: .*$2" "$scratch/said" || fail "$1"
}

DISPLAY=:4711 refuses "no display" "no display"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
truncate --size 100 "$content/fonts/Andika-Bold.ttf"
refuses "a damaged font" Andika-Bold.ttf
sounds=("$content"/sounds/*.ogg)
truncate --size -100 "${sounds[0]}"
refuses "a damaged sound" "${sounds[0]##*/}"
pictures=("$content"/pictures/*.webp)
rm "${pictures[0]}"
refuses "a missing picture" "${pictures[0]##*/}"
truncate --size -100 "$content/book.pack"
refuses "a damaged pack" ""
rm -r "$content"
refuses "no content" book.pack
