# shellcheck shell=bash
# Sourced by the window tests: an X server of their own and, when asked, a window manager on
# it, each waited for until it answers. The caller defines fail and work (a scratch folder)
# and kills xvfb_pid and wm_pid when it ends.
# shellcheck disable=SC2154

wait_for() {  # wait_for SECONDS CONDITION...
  local tries=$(( $1 * 20 )); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.05; done
  return 1
}

# Xvfb picks a free display number and writes it to fd 3 once it listens. -noreset: without it
# the server resets whenever its last client leaves (a game stopped before the window manager
# starts), and a client connecting meanwhile is refused.
x_answers() {
  [ -s "$work/display" ] && DISPLAY=":$(head -n1 "$work/display")" xprop -root >/dev/null 2>&1
}
x_settled() { x_answers || ! kill -0 "$xvfb_pid" 2>/dev/null; }
start_x() {  # start_x WIDTHxHEIGHT: exports DISPLAY once the server answers
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  if ! wait_for 30 x_settled || ! x_answers; then
    fail "Xvfb did not start: $(tail -n3 "$work/xvfb.log" | tr '\n' ' ')"
  fi
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# openbox, with settings and cache folders of its own so that tests side by side share none;
# up once it has set the root window's _NET_SUPPORTING_WM_CHECK. Started again (three times at
# most) if it exits before that.
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_settled() { wm_runs || ! kill -0 "$wm_pid" 2>/dev/null; }
start_wm() {
  for _ in 1 2 3; do
    wait_for 10 x_answers || fail "the X server stopped answering"
    XDG_CONFIG_HOME="$work/wm-config" XDG_CACHE_HOME="$work/wm-cache" \
      openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for 20 wm_settled || true
    wm_runs && kill -0 "$wm_pid" 2>/dev/null && return 0
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  done
  fail "openbox did not start: $(tr '\n' ' ' <"$work/openbox.log")"
}
