#!/usr/bin/env bash
# kept_choices.sh BIN_FOLDER: a choice made in the settings is kept when the game is killed the moment after.
set -uo pipefail
bin=$1
saves=$(mktemp -d)
game=
trap 'kill -KILL "$game" 2>/dev/null; rm -rf "$saves"' EXIT
status=0

# choose BUTTON: boots on the saves, clicks it in the settings and is killed as soon as it says so.
choose() {
    local script='tap btn_no\ntap %s\nstate menu\nwait 3600\n'
    coproc GAME { exec "$bin/playtest" --no-render --data-dir "$saves" <(printf "$script" "$1") 2>/dev/null; }
    game=$GAME_PID
    read -r -t 120 -u "${GAME[0]}" _ || { echo "the game never clicked $1"; status=1; }
    kill -KILL "$game"
    wait "$game" 2>/dev/null
}

for choice in "btn_steer_tilt 1" "btn_steer_touch 0" "btn_steer_tilt 1"; do
    read -r button stored <<<"$choice"
    choose "$button"
    if ! out=$("$bin/playtest" --no-render --data-dir "$saves" <(echo "expect prefs.usingAccelerometer == $stored") 2>&1); then
        echo "after $button and a kill, the steering is not the one chosen:"
        echo "$out"
        status=1
    fi
done
exit $status
