# Shared by the tests that start the real app. Their one argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
app=
trap '[[ -z $app ]] || kill "$app" 2>/dev/null || true; rm -rf "$scratch"' EXIT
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

# A copy of the app and its content, away from the build tree.
cmake --install "$build" --prefix "$scratch/installed here" >/dev/null
program="$scratch/installed here/bin/fern-valley"
content="$scratch/installed here/share/fern-valley"
cd /
