#!/usr/bin/env bash
# Runs a command inside a private desktop session: its own X display with a window manager, its
# own D-Bus session with an unlocked gnome-keyring, and an isolated home with XDG folders.
#
#   tools/test-session.sh [--desktop NAME] command [arguments]
#
# The desktop (also PICTARO_TEST_DESKTOP; the command sees the one it got there):
#   standard    one 1920x1080 monitor with openbox (the default, as users have a window manager)
#   bare        one 1920x1080 monitor and no window manager
#   composited  standard with a compositing manager (xcompmgr)
#   hidpi       one 3840x2160 monitor at GDK_SCALE=2 with openbox
#   dual        two 1920x1080 monitors side by side with openbox
set -euo pipefail

tools_dir=$(cd "$(dirname "$0")" && pwd)

desktop=${PICTARO_TEST_DESKTOP:-standard}
if [[ "${1:-}" == "--desktop" ]]; then
    desktop=$2
    shift 2
fi
case "$desktop" in
    standard | bare | composited | hidpi | dual) ;;
    *) echo "unknown desktop: $desktop" >&2; exit 2 ;;
esac

if [[ "${1:-}" == "--inside" ]]; then
    shift
    # A password on standard input creates and unlocks the login keyring without a prompt (an
    # empty one would leave no default collection, and storing a secret would prompt forever).
    eval "$(printf 'pictaro-test-session' | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    exec "$@"
fi

session=$(mktemp -d /tmp/pictaro-session-XXXXXX)
mkdir -p "$session"/{home,config,data,cache,state,tmp}
# The runtime folder is memory-backed, as a desktop session's is.
runtime=$(mktemp -d /dev/shm/pictaro-runtime-XXXXXX 2>/dev/null) || {
    runtime="$session/runtime"
    mkdir -m 700 "$runtime"
}

pids=()
cleanup() {
    local pid
    # Clients first, the X server last.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session" "$runtime"
}
trap cleanup EXIT
# A stopped run (ctest's time-out, Ctrl+C) still takes its servers down.
trap 'exit 143' TERM INT

# The X server picks a free display number and writes it to fd 3. -noreset: a server that
# resets when its last client goes would also drop the monitor layout set up below.
start_x_server() {
    "$@" -displayfd 3 -nolisten tcp -noreset 3>"$session/display" >"$session/x.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
        [[ -s "$session/display" ]] && break
        sleep 0.1
    done
    local number
    number=$(tr -dc '0-9' <"$session/display")
    [[ -n "$number" ]] || { echo "the X server did not start"; cat "$session/x.log"; exit 1; }
    export DISPLAY=":$number"
}

# Two real RandR outputs side by side, as GTK needs them to report two monitors: Xvfb has one
# output only (monitors added with xrandr --setmonitor have none, and GTK skips them), and
# Xephyr's output is named "default", which GTK takes for a driver without RandR 1.2 and so
# reports one monitor spanning both screens. Xorg's dummy driver has real outputs.
start_dual_monitors() {
    mkdir -p "$session/xorg.conf.d"
    start_x_server Xorg -config "$tools_dir/xorg-dual.conf" -configdir "$session/xorg.conf.d" \
        -logfile "$session/xorg.log" -novtswitch -sharevts
    xrandr --addmode DUMMY1 1920x1080
    xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --primary \
        --output DUMMY1 --mode 1920x1080 --right-of DUMMY0
    # The driver reports the second output connected only once it has been asked again; GTK
    # reads the kept answer, so ask now.
    xrandr >/dev/null
}

wait_for() {
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "gave up waiting for: $*" >&2
    exit 1
}

start_window_manager() {
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$session/openbox.log" 2>&1 &
    pids+=($!)
    # Ready once it has announced itself on the root window.
    wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
}

case "$desktop" in
    hidpi) start_x_server Xvfb -screen 0 3840x2160x24 ;;
    dual) start_dual_monitors ;;
    *) start_x_server Xvfb -screen 0 1920x1080x24 ;;
esac
[[ "$desktop" == bare ]] || start_window_manager
if [[ "$desktop" == composited ]]; then
    # The tests wait until the toolkit sees it (the _NET_WM_CM_S0 selection has an owner).
    xcompmgr >"$session/compositor.log" 2>&1 &
    pids+=($!)
fi
unset GDK_SCALE GDK_DPI_SCALE
if [[ "$desktop" == hidpi ]]; then
    export GDK_SCALE=2
fi

export PICTARO_TEST_DESKTOP=$desktop
export HOME="$session/home"
export XDG_CONFIG_HOME="$session/config" XDG_DATA_HOME="$session/data"
export XDG_CACHE_HOME="$session/cache" XDG_STATE_HOME="$session/state"
export XDG_RUNTIME_DIR="$runtime" TMPDIR="$session/tmp"
export LANG=en_US.UTF-8
# No test asks the real update host: a program started without an address of its own finds
# nothing listening here.
export PICTARO_UPDATE_URL=http://127.0.0.1:9
# No accessibility bus: it only slows every start of a GTK program here.
export NO_AT_BRIDGE=1
# An X11 session, whatever the session that started the tests was.
unset LC_ALL LANGUAGE DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11
status=0
dbus-run-session -- "$0" --desktop "$desktop" --inside "$@" || status=$?
exit $status
