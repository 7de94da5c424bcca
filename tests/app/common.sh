# Shared by the tests that start the real app. Their one argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/said" >&2
    exit 1
}

# Tries a command again and again, with patience enough for a busy machine.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.1
    done
}

# Starts the app with spy.cpp inside it, which the address sanitizer has to be told to put up with.
launch() {
    : >"$scratch/said"
    : >"$scratch/pictures"
    LD_PRELOAD=app_spy.so LD_LIBRARY_PATH=$build SPY_FOLDER=$scratch \
        ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 "$program" 2>>"$scratch/said" &
    app=$!
}
has_quit() { ! kill -0 "$app" 2>/dev/null; }
quits_cleanly() {
    eventually has_quit
    wait "$app" || fail "the exit status is $?"
}

# The book writes this debug line at each arrival at the menu.
menu_shown() { (($(grep -c "Loading interstitial" "$scratch/said") >= $1)); }
pictures() { stat --format %s "$scratch/pictures"; }
pictures_reach() { (($(pictures) >= $1)); }
goes_on_drawing() { eventually pictures_reach $(($(pictures) + 10)); }

# A copy of the app and its content, away from the build tree.
cmake --install "$build" --prefix "$scratch/installed here" >/dev/null
program="$scratch/installed here/bin/fern-valley"
content="$scratch/installed here/share/fern-valley"
cd /
