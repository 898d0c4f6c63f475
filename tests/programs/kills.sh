#!/usr/bin/env bash
# kills.sh BIN_FOLDER [ROUNDS]: the game is killed at random moments of play, while it saves the distance driven,
# packages and records; each time, the next start still works and has kept everything that was saved before.
set -uo pipefail
bin=$1
rounds=${2:-20}
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
RANDOM=7

# Boots on the saves and prints the stored preferences.
stored() {
    "$bin/playtest" --no-render --data-dir "$saves" <(echo 'state prefs') 2>/dev/null
}

# A script that expects every number that was stored to be there still, and no smaller.
kept() {
    grep -o '"[^"]*":-\{0,1\}[0-9][0-9.e+-]*' <<<"$1" | grep -v '"DeviceID"' |
        sed -E 's/^"([^"]*)":(.*)$/expect "prefs.\1" >= \2/'
}

play() {
    printf 'tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nkey down Up\nkey down Left\nwait 36000\n'
}

before=$(stored)
for ((round = 1; round <= rounds; ++round)); do
    "$bin/playtest" --no-render --data-dir "$saves" <(play) >/dev/null 2>&1 &
    game=$!
    sleep "$((RANDOM % 3)).$((RANDOM % 1000))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null

    if ! after=$("$bin/playtest" --no-render --data-dir "$saves" <(kept "$before"; echo 'state prefs') 2>&1); then
        echo "round $round: the game lost what it had saved, or does not start:"
        echo "$after"
        exit 1
    fi
    before=$(tail -n 1 <<<"$after")
done
grep -q '"distance_driven"' <<<"$before" || { echo "nothing was ever saved: $before"; exit 1; }
