#!/usr/bin/env bash
# failures.sh BIN_FOLDER: what cannot work says so in one line and gives the right exit code.
set -uo pipefail
bin=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
status=0

# expect CODE TEXT COMMAND...
expect() {
    local code=$1 text=$2 said actual
    shift 2
    said=$("$@" 2>&1)
    actual=$?
    if [ "$actual" -ne "$code" ] || ! head -n 1 <<<"$said" | grep -qF -- "$text"; then
        echo "expected exit $code and \"$text\" from: $*; got exit $actual and: $said"
        status=1
    fi
}

expect 1 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/adeda" --data-dir "$copy/saves"
expect 1 'OpenGL ES 3' env SDL_VIDEODRIVER=dummy "$bin/adeda" --data-dir "$copy/saves"
expect 2 'line 2 (fly away)' "$bin/playtest" --no-render <(printf 'wait 1\nfly away\n')
expect 1 'line 1 (expect inGame == true)' "$bin/playtest" --no-render <(echo 'expect inGame == true')

mkdir "$copy/bin"
cp "$bin/adeda" "$copy/bin"
cp -rL "$bin/../data" "$copy"
truncate --size=-1 "$copy/data/scenes/scene_ZivAdeda.bin"
expect 1 'scene_ZivAdeda.bin' "$copy/bin/adeda" --data-dir "$copy/saves"
exit $status
