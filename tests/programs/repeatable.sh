#!/usr/bin/env bash
# repeatable.sh BIN_FOLDER: the same script and seed give the same world, bit for bit, whether it is drawn or not;
# the size of the screen decides what is awake near the camera, so it is the same in all three. A race can also be
# finished at a low and at a high frame rate.
set -uo pipefail
bin=$1
status=0

race() {
    printf 'tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap vs0\ntap btn_play\nbot on\n'
    printf 'until race.playing == true 10\nwait %s\nstate hash\n' "$1"
}

hash_of() {
    local said
    said=$("$bin/playtest" --seed 3 "$@" <(race 15) 2>&1) || { echo "playtest $* failed: $said" >&2; return; }
    tail -n 1 <<<"$said"
}

undrawn=$(hash_of --no-render)
again=$(hash_of --no-render)
drawn=$(hash_of)
if [ -z "$undrawn" ] || [ "$undrawn" != "$again" ] || [ "$undrawn" != "$drawn" ]; then
    echo "the same race gave the hashes $undrawn and $again undrawn, and $drawn drawn"
    status=1
fi

for fps in 20 144; do
    if ! said=$("$bin/playtest" --no-render --fps "$fps" <(race 0; echo 'until menu == moo_eval 400') 2>&1); then
        echo "at $fps frames a second the race did not finish:"
        head -n 2 <<<"$said"
        status=1
    fi
done
exit $status
