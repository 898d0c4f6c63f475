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

# With no home there is nowhere to save, nor without a temporary folder for a run that keeps nothing: the game
# says so, and leaves the folder it starts in, and the root, alone.
# homeless CODE [SETTING=VALUE...] COMMAND...
homeless() {
    local code=$1 root_had_saves=false
    shift
    [ -e /preferences.db ] && root_had_saves=true
    rm -rf "$copy/homeless" && mkdir "$copy/homeless"
    (
        cd "$copy/homeless" || exit 1
        expect "$code" 'no folder for saved games' env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY \
            -u SDL_VIDEODRIVER "$@"
        exit $status
    ) || status=1
    [ -z "$(ls -A "$copy/homeless")" ] || { echo "the game saved in the folder it started in: $*"; status=1; }
    if ! $root_had_saves && [ -e /preferences.db ]; then
        echo "the game saved in the root folder: $*"
        status=1
    fi
}
touch "$copy/file"
homeless 1 "$bin/adeda"
homeless 1 XDG_DATA_HOME=relative "$bin/adeda"
homeless 0 TMPDIR="$copy/file" "$bin/playtest" --no-render <(echo 'wait 1')

mkdir "$copy/bin"
cp "$bin/adeda" "$copy/bin"
cp -rL "$bin/../data" "$copy"
truncate --size=-1 "$copy/data/scenes/scene_ZivAdeda.bin"
expect 1 'scene_ZivAdeda.bin' "$copy/bin/adeda" --data-dir "$copy/saves"
exit $status
