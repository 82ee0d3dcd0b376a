# What the tests of qardraw on a real X display share: an X server of their
# own (xvfb-run -a), the openbox window manager, the program driven by a
# scenario that signals and awaits (docs/scenarios.md), real input through
# xdotool, screenshots of the root window and the windows' properties.
#
# A test script sets `check` to the name of its function and ends with
#   . lib.sh; x11_main PROGRAM SCENARIO WORKDIR
# The script runs itself again inside the X server.  Exit 77: a tool is
# missing (the test is skipped); any failure of a check exits 1.

# A script may name more tools before it sources this file.
x11_tools="${x11_tools:-xvfb-run openbox xdotool xprop xwininfo import convert}"
x11_failed=0

fail() {
  echo "FAIL: $*"
  x11_failed=1
}

# Waits until the scenario made the file NAME (signal NAME); fails when
# the program ends first or after 60 seconds.
await_signal() {
  local i
  for i in $(seq 1 600); do
    [ -e "$x11_work/$1" ] && return 0
    kill -0 "$x11_app" 2>/dev/null || { fail "the program ended before signalling $1"; return 1; }
    sleep 0.1
  done
  fail "no signal $1 within 60 s"
  return 1
}

# Lets the scenario go on (await NAME).
go() { : >"$x11_work/$1"; }

# Gives the window system time to deliver what xdotool sent.
settle() { sleep "${1:-0.5}"; }

# One read of the root window (never -descend: that reads overlapping Qt
# windows with private colormaps wrongly).
shot() { import -window root "$x11_work/$1"; }

# The colour of a pixel of a screenshot as RRGGBB.
pixel() { convert "$x11_work/$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# The runs of title-bar blue (an active title bar) down the column X of a
# screenshot between Y0 and Y1, as "first-last" screen rows, one a line.
blue_runs() {
  convert "$x11_work/$1" -crop "1x$(($4 - $3))+$2+$3" +repage txt:- | awk -v y0="$3" -F'[,:() ]+' '
    /^[0-9]/ { r = $3; g = $4; b = $5; y = $2 + y0
               blue = (b > 150 && b > r + 60)
               if (blue && !inrun) {
                 # A gap of a few rows (a letter of the title) joins two runs.
                 if (n && y - last <= 4) { inrun = 1 } else { start[++n] = y; inrun = 1 }
               }
               if (blue) last = y
               if (!blue && inrun) { end[n] = last; inrun = 0 } }
    END { if (inrun) end[n] = last; for (i = 1; i <= n; i++) print start[i] "-" end[i] }'
}

# The program's visible top-level windows (its instance name is qardraw).
program_windows() { xdotool search --onlyvisible --classname '^qardraw$' 2>/dev/null; }

# The task window: the program's window that is transient for none.
task_window() {
  local id
  for id in $(program_windows); do
    prop "$id" WM_TRANSIENT_FOR | grep -q "window id" || { echo "$id"; return; }
  done
}

# The program's other visible window (a dialog), or nothing.
dialog_window() {
  local id task
  task=$(task_window)
  for id in $(program_windows); do
    [ "$id" != "$task" ] && { echo "$id"; return; }
  done
}

# A window's title as the desktop shows it (_NET_WM_NAME).
title_of() { prop "$1" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }

# x y width height of a window, outside its window-manager frame.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}

# Exact text of one property line: prop WINDOW PROPERTY.
prop() { xprop -id "$1" "$2" 2>/dev/null; }

# Runs the test: outside X, checks the tools and starts the X server; inside
# it starts openbox and the program, runs the test's check function and
# collects the program's exit status (which must be 0).
x11_main() {
  local program=$1 scenario=$2 work=$3
  if [ -z "${QAR_X11_INNER:-}" ]; then
    local t
    for t in $x11_tools; do
      if ! command -v "$t" >/dev/null; then
        echo "skipped: $t is not installed"
        exit 77
      fi
    done
    rm -rf "$work" && mkdir -p "$work" || exit 1
    QAR_X11_INNER=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$@"
  fi
  x11_work=$work
  cd "$work" || exit 1
  openbox >openbox.log 2>&1 &
  local wm=$! i
  for i in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb QAR_CUPS=0 QAR_PROFILE="$work/system.ini" QAR_SCENARIO="$scenario" \
    "$program" >program.log 2>&1 &
  x11_app=$!
  "$check"
  # A check that failed may leave the scenario waiting: it gets 30 seconds
  # to end by itself.
  for i in $(seq 1 300); do
    kill -0 "$x11_app" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$x11_app" 2>/dev/null; then
    fail "the program did not end"
    kill "$x11_app"
  fi
  local status=0
  wait "$x11_app" || status=$?
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  cat program.log
  [ "$status" = 0 ] || fail "the program ended with status $status"
  [ "$x11_failed" = 0 ] && echo "passed"
  exit "$x11_failed"
}
