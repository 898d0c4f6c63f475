#!/usr/bin/env bash
# bad_prefs.sh BIN_FOLDER SOURCE_FOLDER: with every stored preference set to a wrong type, a negative, a huge or a
# non-finite value, the game still starts, and a race and free play can be played.
set -uo pipefail
bin=$1
source=$2
status=0

races=$(grep -oE '^ *\{"[a-z_]+",' "$source/content/races/race_table.h" | tr -d ' {",')
keys=(SteerSensitivity usingAccelerometer quality totalplays cached_vehicle_id distance_driven best_mine_score
      MVexaCache VexaTotalGamesLogged DeviceID Vexa_ADSlot_0 Vexa_ADSlot_1 Vexa_ADSlot_2 highest_nos5
      highest_distance5 doneBoostExample doneBoostExample2 doneDriftExample doneDriftExample2
      mission_diamonds mission_fish_market mission_corner_shops mission_terminal
      "collected_coin_release_home straight 1")
for n in 0 1 2 3 4 6; do keys+=("highest_nos_cache$n"); done
for n in 0 1 2; do keys+=("best_stunt_val_$n"); done
for n in $(seq 0 16); do keys+=("raceunlockedx_$n"); done
for race in $races; do for star in 0 1 2 3; do keys+=("race_${race}_starx_$star"); done; done

play() {
    local value=$1 key
    for key in "${keys[@]}"; do printf 'pref "%s" %s\n' "$key" "$value"; done
    cat <<EOF
tap btn_yes
until menu == moo_garage 10
tap btn_gotoRaces
tap btn_notutorial
tap vs0
tap btn_play
until race.playing == true 15
bot on
wait 20
bot off
tap hud_changecontrols
tap hud_exit
tap btn_eval_close
until menu == moo_garage 10
tap btn_gotoRaces
tap btn_freeplay
key down Up
until player.speed > 10 10
EOF
}

for value in -1 -2147483648 2147483647 1e30 -1e30 nan inf -inf 0.5 word '""' '{"x":1}'; do
    if ! said=$("$bin/playtest" --no-render <(play "$value") 2>&1); then
        echo "with every preference at $value:"
        echo "$said" | head -n 3
        status=1
    fi
done
exit $status
