#!/usr/bin/env bash
# Runs a command inside a private desktop session: its own Xvfb display, its own D-Bus session
# with an unlocked gnome-keyring, and an isolated home with XDG folders.
set -euo pipefail

if [[ "${1:-}" != "--inside" ]]; then
    session=$(mktemp -d /tmp/pictaro-session-XXXXXX)
    mkdir -p "$session"/{home,config,data,cache,state,tmp}
    # The runtime folder is memory-backed, as a desktop session's is.
    runtime=$(mktemp -d /dev/shm/pictaro-runtime-XXXXXX 2>/dev/null) || {
        runtime="$session/runtime"
        mkdir -m 700 "$runtime"
    }

    # Xvfb picks a free display number and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp \
        3>"$session/display" >"$session/xvfb.log" 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$session" "$runtime"' EXIT
    for _ in $(seq 300); do
        [[ -s "$session/display" ]] && break
        sleep 0.1
    done
    display=$(tr -dc '0-9' <"$session/display")
    [[ -n "$display" ]] || { echo "Xvfb did not start"; cat "$session/xvfb.log"; exit 1; }

    export DISPLAY=":$display"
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
    unset LC_ALL LANGUAGE DBUS_SESSION_BUS_ADDRESS
    status=0
    dbus-run-session -- "$0" --inside "$@" || status=$?
    exit $status
fi

shift
# A password on standard input creates and unlocks the login keyring without a prompt (an
# empty one would leave no default collection, and storing a secret would prompt forever).
eval "$(printf 'pictaro-test-session' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
