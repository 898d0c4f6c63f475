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
for size in 1280x720junk 1280x 1280x-720 x720 ' 1280x720' 63x720 1280x99999; do
    expect 2 'expected a size such as 1280x720' "$bin/playtest" --no-render --size "$size" <(echo 'wait 1')
done

# With no home there is nowhere to save: the game says so, and leaves the folder it starts in alone.
mkdir "$copy/homeless"
(
    cd "$copy/homeless" || exit 1
    expect 1 'no folder for saved games' env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        "$bin/adeda"
    exit $status
) || status=1
[ -z "$(ls -A "$copy/homeless")" ] || { echo "without a home, the game saved in the folder it started in"; status=1; }

mkdir "$copy/bin"
cp "$bin/adeda" "$copy/bin"
cp -rL "$bin/../data" "$copy"
truncate --size=-1 "$copy/data/scenes/scene_ZivAdeda.bin"
expect 1 'scene_ZivAdeda.bin' "$copy/bin/adeda" --data-dir "$copy/saves"
exit $status
