#!/usr/bin/env bash
# The game in its real window at --scale 2 on a virtual X server, played through the real
# event queue: agree, skip the tutorial, walk, a right-click, then Escape in the hub saves
# and ends the game. Skipped (exit 77) where no X server can start.
set -uo pipefail
game=${1:?usage: window_test.sh path/to/morvask}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"; exit 1; }
command -v Xvfb >/dev/null || skip "no Xvfb on this machine"
command -v xdotool >/dev/null || skip "no xdotool on this machine"

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "${display:-}" ] || skip "no free display number"
Xvfb ":$display" -screen 0 1024x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || skip "Xvfb did not start: $(head -c 300 "$work/xvfb.log")"
export DISPLAY=":$display"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --scale 2 --data-dir "$work/data" \
  >"$work/game.log" 2>&1 &
game_pid=$!
win=$(timeout 20 xdotool search --sync --name '^Morvask$' | head -1)
[ -n "$win" ] || fail "the window never showed"
xdotool windowfocus --sync "$win" 2>/dev/null || true

# A press and a release some frames apart, at a point of the 360 x 640 screen.
click() {
  local button=$1 x=$2 y=$3
  xdotool mousemove --window "$win" $((x * 2)) $((y * 2))
  sleep 0.15
  xdotool mousedown "$button"
  sleep 0.15
  xdotool mouseup "$button"
  sleep 0.3
}

sleep 3                 # the agreement's buttons come in after a moment
click 1 300 462         # I agree
sleep 1
click 1 40 248          # SKIP the mayor's lessons
sleep 1
click 1 180 420         # a walk across the village
sleep 1
click 3 200 420         # the right button
sleep 1
xdotool key Escape      # the back key in the hub: save and end

for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "Escape in the hub did not end the game"; fi
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "the game ended with status $rc"

save="$work/data/saves.ini"
[ -f "$save" ] || fail "no saves.ini was written"
value() { awk -v s="[$1]" -v k="$2=" '$0==s{on=1;next} /^\[/{on=0} on&&index($0,k)==1{print substr($0,length(k)+1)}' "$save"; }
[ "$(value eula accepted)" = "1" ] || fail "the agreement click did not land (eula accepted=$(value eula accepted))"
[ "$(value tutorial level)" = "11" ] || fail "the SKIP click did not land (tutorial level=$(value tutorial level))"
# The system ends the game (as a window's close does, through SDL's quit): what was played
# since the autosave two seconds in is saved, and the game is gone within a moment. Play time
# counts frames, which a busy machine draws fewer of; any second past the autosave's shows.
played=$(value play time)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --scale 2 --data-dir "$work/data" \
  >"$work/game.log" 2>&1 &
game_pid=$!
sleep 8
kill -TERM "$game_pid"
for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game was still running 3 s after SIGTERM"; fi
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "the game ended with status $rc after SIGTERM"
[ "$(value play time)" -gt $((played + 2)) ] ||
  fail "the end did not save: play time $(value play time), was $played before eight seconds"
echo "The window took the clicks, Escape saved and ended the game, and so did SIGTERM."
