#!/usr/bin/env bash
# window.sh BIN_FOLDER CONSOLE_CODE: the real window with a real mouse and keys, from the start to driving and out
# again, by way of the testers' console. It needs an X server; the test runs it under xvfb-run.
set -euo pipefail
bin=$1
code=$2
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
size=800x480

# playtest, at the same size, tells where each button will be.
{ read -r yes; read -r races; read -r no_tutorial; read -r free_play; read -r quit; } < <(
    "$bin/playtest" --no-render --size $size <<'SCRIPT'
where btn_yes
tap btn_yes
where btn_gotoRaces
tap btn_gotoRaces
where btn_notutorial
tap btn_notutorial
where btn_freeplay
tap btn_freeplay
wait 1
key down Escape
where btn_quit
SCRIPT
)

SDL_AUDIODRIVER=dummy "$bin/adeda" --log --size $size --data-dir "$data" 2>"$data/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Adeda Rush')
xdotool windowfocus --sync "$window"

# click NAME "X Y": a screen may still be on its way, so this goes on until the log shows the button's click.
click() {
    for _ in $(seq 100); do
        xdotool mousemove --window "$window" $2 click 1
        for _ in $(seq 15); do
            sleep 0.1
            if grep -q "^Clicked $1\$" "$data/log"; then return; fi
        done
    done
    cat "$data/log"
    echo "$1 never answered"
    exit 1
}

# The console's code, tapped on the detection screen's title: at 800 x 480 a digit of 1 or 3 is a tap between
# x 400 and 600, and one of 3 or 4 a tap between y 120 and 240 from the top. Its Screenie button saves the picture
# into the data folder, since a desktop has no phone's picture folder.
tap_code() {
    local digit
    for ((i = 0; i < ${#code}; i++)); do
        digit=${code:i:1}
        xdotool mousemove --window "$window" $(((digit % 2) ? 500 : 100)) $((digit > 2 ? 180 : 40)) click 1
        sleep 0.15
    done
}
for _ in $(seq 5); do
    tap_code
    for _ in $(seq 5); do
        xdotool mousemove --window "$window" 720 140 click 1
        sleep 0.3
        if grep -q "^Screenie Attempted...$" "$data/log"; then break 2; fi
    done
done
if ! ls "$data"/DebugLogger_*.png >/dev/null; then
    cat "$data/log"
    echo "the console's code opened no console that saved a screenshot"
    exit 1
fi
xdotool mousemove --window "$window" 740 80 click 1  # Close

click btn_yes "$yes"
sleep 2
click btn_gotoRaces "$races"
sleep 2
click btn_notutorial "$no_tutorial"
click btn_freeplay "$free_play"
xdotool keydown Up sleep 5 keydown Left sleep 0.5 keyup Left keyup Up
# Escape opens the quit dialog and closes it again; the third time its button ends the game.
xdotool key Escape sleep 1 key Escape sleep 1
grep -q "^doBackScreen : False$" "$data/log" || { cat "$data/log"; echo "Escape never closed the back screen"; exit 1; }
xdotool key Escape
click btn_quit "$quit"
wait $game

if grep '^error' "$data/log"; then exit 1; fi
printf 'expect prefs.totalplays >= 1\nexpect prefs.distance_driven > 0\n' | "$bin/playtest" --no-render --data-dir "$data"
