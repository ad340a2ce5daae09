#!/usr/bin/env bash
# The game in a real window under its own X server, driven by real mouse and key events:
# the boot and home frames are drawn (never black or blank), a click on the play button opens
# the level, and the level's frames change while the right arrow is held.
#   window_test.sh BOPLI_BINARY
set -euo pipefail
game="$1"
work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window test: $*" >&2; [ -f "$work/game.log" ] && tail -20 "$work/game.log" >&2; exit 1; }

# shellcheck source=tests/window/x_display.sh
. "$(dirname "$0")/x_display.sh"
start_x 1280x720

grab() { import -window "$window" "$work/$1.png"; }
# Distinct colours of a frame, and its mean brightness in percent.
colours() { convert "$work/$1.png" -format '%k' info:; }
brightness() { convert "$work/$1.png" -colorspace Gray -format '%[fx:int(100*mean)]' info:; }
drawn() {  # a frame of at least $2 colours, not black
  local n b
  n="$(colours "$1")"; b="$(brightness "$1")"
  [ "$n" -ge "$2" ] && [ "$b" -ge 10 ] || fail "the $1 frame is blank: $n colours, brightness $b%"
}
# Pixels that differ between two frames (compare exits non-zero when they differ).
differ() { { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } | cut -d' ' -f1; }
logged() { grep -q "$1" "$work/game.log"; }

# Off the network: no server is reached, and the remote values keep their initial state.
BOPLI_ONLINE_SERVICES=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --log-layout \
  >"$work/game.log" 2>&1 &
game_pid=$!

wait_for 10 logged "scene 'Loading' loaded" || fail "the loading scene did not open"
window="$(xdotool search --sync --name '^BOPLI$' | head -n1)"
sleep 0.3
grab boot
drawn boot 2

wait_for 20 logged "scene 'Main' loaded" || fail "the home scene did not open"
sleep 1.5
grab home
drawn home 60

# The play button's centre, from the home's layout once it has settled.
play_at() {
  grep '^layout:' "$work/game.log" | tail -n1 | tr ';' '\n' |
    awk '$1 == "button-play" { print int($2 + $4 / 2), int($3 + $5 / 2) }'
}
has_play() { [ -n "$(play_at)" ]; }
wait_for 5 has_play || fail "the home's layout shows no play button"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(play_at) click 1
wait_for 10 logged "scene 'Level' loaded" || fail "a click on play did not open the level"
sleep 3  # the opening iris
grab level
drawn level 60
[ "$(differ home level)" -gt 100000 ] || fail "the level frame looks like the home frame"

xdotool keydown Right
sleep 0.5
grab rolling1
sleep 0.5
grab rolling2
xdotool keyup Right
moved="$(differ rolling1 rolling2)"
[ "$moved" -gt 5000 ] || fail "the level's frames did not change while right was held ($moved pixels)"
echo "window test: boot, home, play and rolling all drawn ($moved pixels changed while rolling)"
exit 0
