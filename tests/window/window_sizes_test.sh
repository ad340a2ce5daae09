#!/usr/bin/env bash
# The game in a real window on an X screen of the given size, driven by real mouse and key
# events: without a window manager it opens fitted to the screen (in its orientation) and
# follows a resize and a fullscreen round trip (F11 twice); the home, a popup and a level are
# drawn with every button inside the frame; with a window manager (openbox) it starts
# fullscreen and goes to a window and back. After each change the frame is the window's size
# (the game's --log-layout lines against xdotool's geometry) and the window's pixels are drawn
# to its corners. The frames are kept in ./window-shots/ (in ctest's run: the build tree).
#   window_sizes_test.sh BOPLI_BINARY WIDTHxHEIGHT
set -euo pipefail
game="$1"
screen="$2"
sw="${screen%x*}" sh="${screen#*x}"
shots="$PWD/window-shots"
mkdir -p "$shots"
work="$(mktemp -d)"
xvfb_pid="" wm_pid="" game_pid=""
stop_game() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
cleanup() {
  stop_game
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window test $screen: $*" >&2
  [ -f "$work/game.log" ] && grep -v '^layout:' "$work/game.log" | tail -15 >&2
  [ -f "$work/game.log" ] && grep '^layout:' "$work/game.log" | tail -2 >&2
  exit 1
}

# shellcheck source=tests/window/x_display.sh
. "$(dirname "$0")/x_display.sh"
start_x "$screen"

logged() { grep -q "$1" "$work/game.log"; }

start_game() {  # start_game NAME [OPTIONS...]
  local name="$1"; shift
  : >"$work/game.log"
  BOPLI_ONLINE_SERVICES=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data-$name" \
    --log-layout "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 20 logged "scene 'Main' loaded" || fail "$name: the home scene did not open"
  window="$(xdotool search --sync --name '^BOPLI$' | head -n1)"
}

# The window's size and place as xdotool sees them: wx wy ww wh.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}
# The last layout line, and the frame's size in it.
layout() { grep '^layout:' "$work/game.log" | tail -n1; }
frame_is() { layout | grep -q "^layout: frame $1;"; }
# Waits until the window has the size asked for (or any, if none) and the game's layout for
# that size has settled with the buttons given shown.
settled() {  # settled WIDTH HEIGHT BUTTON...
  local w="$1" h="$2"; shift 2
  geometry
  [ -z "$w" ] || { [ "$ww" = "$w" ] && [ "$wh" = "$h" ]; } || return 1
  frame_is "${ww}x${wh}" || return 1
  for b in "$@"; do layout | grep -q "; $b " || return 1; done
}
wait_settled() {  # wait_settled WHAT WIDTH HEIGHT BUTTON...
  local what="$1"; shift
  wait_for 10 settled "$@" || { geometry
    fail "$what: the window is ${ww}x${wh}, the frame and the buttons are: $(layout)"; }
}

# The buttons of the last layout (those named, or all) lie inside the frame.
buttons_inside() {  # buttons_inside WHAT [BUTTON...]
  local what="$1"; shift
  local only=" $* "
  layout | tr ';' '\n' | tail -n +2 | while read -r name x y w h; do
    [ $# -eq 0 ] || [[ "$only" == *" $name "* ]] || continue
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$ww" ] || [ $((y + h)) -gt "$wh" ]; then
      echo "$name at $x,$y ${w}x${h}"
    fi
  done >"$work/outside"
  [ ! -s "$work/outside" ] || fail "$what: buttons outside the ${ww}x${wh} frame: $(tr '\n' ' ' <"$work/outside")"
}
# The centre of a button of the last layout, in window pixels.
centre_of() {
  layout | tr ';' '\n' | awk -v b="$1" '$1 == b { print int($2 + $4 / 2), int($3 + $5 / 2) }'
}
click() {  # click BUTTON
  local at
  at="$(centre_of "$1")"
  [ -n "$at" ] || fail "no $1 to click in: $(layout)"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $at click 1
}
key() {  # the pointer over the window, so that the key goes to it without a window manager
  xdotool mousemove --window "$window" $((ww / 2)) $((wh / 2)) key "$1"
}

# The window's pixels: drawn (many colours, not dark) to each corner.
grab() {  # grab NAME MIN_COLOURS
  local file="$shots/$screen-$1.png" n b corner
  import -window "$window" "$file"
  n="$(convert "$file" -format '%k' info:)"
  b="$(convert "$file" -colorspace Gray -format '%[fx:int(100*mean)]' info:)"
  [ "$n" -ge "$2" ] && [ "$b" -ge 10 ] || fail "the $1 frame is blank: $n colours, brightness $b%"
  for corner in NorthWest NorthEast SouthWest SouthEast; do
    b="$(convert "$file" -gravity "$corner" -crop 12x12+0+0 +repage -colorspace Gray \
         -format '%[fx:int(100*maxima)]' info:)"
    [ "$b" -ge 5 ] || fail "the $1 frame is black at its $corner corner"
  done
}

home_buttons=(button-store button-daily-reward button-lucky-spin button-leaderboard
              button-ads-heart button-ads-coin button-play)
check_home() {  # check_home WHAT WIDTH HEIGHT
  wait_settled "$@" "${home_buttons[@]}"
  buttons_inside "$1" "${home_buttons[@]}"
}

# Without a window manager: the fitted window, a resize, F11 twice, a popup, a level.
start_game plain
check_home "the first window" "" ""
[ "$wx" -ge 0 ] && [ "$wy" -ge 0 ] && [ $((wx + ww)) -le "$sw" ] && [ $((wy + wh)) -le "$sh" ] ||
  fail "the window ${ww}x${wh} at $wx,$wy is not on the ${screen} screen"
[ $((wh > ww)) = $((sh > sw)) ] || fail "a ${ww}x${wh} window on a ${screen} screen"
grab home 60
if [ "$sh" -gt "$sw" ]; then rw=$((sw * 9 / 10)) rh=$((sh / 2)); else rw=$((sw / 2)) rh=$((sh * 8 / 10)); fi
xdotool windowsize "$window" "$rw" "$rh"
check_home "the resized window" "$rw" "$rh"
grab resized 60
key F11
check_home "F11" "$sw" "$sh"
grab fullscreen 60
key F11
check_home "F11 again" "$rw" "$rh"

click button-daily-reward
wait_settled "the daily reward" "$rw" "$rh" button-claim
buttons_inside "the daily reward"
grab popup 60
click button-close
wait_settled "the daily reward closed" "$rw" "$rh" "${home_buttons[@]}"

click button-play
wait_for 10 logged "scene 'Level' loaded" || fail "a click on play did not open the level"
# The skip offer waits beside the screen, to slide in when it is made.
level_buttons=(button-left button-right button-jump button-pause button-restart)
wait_settled "the level" "$rw" "$rh" "${level_buttons[@]}"
buttons_inside "the level" "${level_buttons[@]}"
sleep 1.5  # the opening iris
grab level 60
stop_game

# With a window manager: started fullscreen, to a window and back.
start_wm
start_game managed --fullscreen
check_home "started fullscreen" "$sw" "$sh"
grab managed-fullscreen 60
key F11
# The window manager shrinks the window some frames later: wait for a settled smaller one.
windowed() { settled "" "" "${home_buttons[@]}" && { [ "$ww" -lt "$sw" ] || [ "$wh" -lt "$sh" ]; }; }
wait_for 10 windowed || { geometry; fail "F11 left the window at ${ww}x${wh}, the screen's size"; }
buttons_inside "F11 under a window manager" "${home_buttons[@]}"
grab managed-window 60
key F11
check_home "F11 again under a window manager" "$sw" "$sh"
echo "window test $screen: fitted, resized, fullscreen and back with and without a window manager; home, popup and level drawn with every button inside"
