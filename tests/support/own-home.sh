#!/usr/bin/env bash
# Runs one test in a home of its own: an empty folder made for it in the
# temporary folder, with the XDG folders inside it (the runtime folder
# absolute and 0700). Whatever the test builds (a main window writing its
# first-run defaults, a crash report, a child program) then writes there and
# never into the home of whoever runs the tests. Nor does it meet that user's
# desktop session: a test that needs a display or a bus starts its own, as on
# a machine with no desktop. CTest starts every test through it:
#
#   own-home.sh PROGRAM [ARGS...]
#
# The script becomes PROGRAM (exec): CTest sees PROGRAM's own end, a crash as
# a crash, and its time limit ends PROGRAM itself. The home outlives PROGRAM;
# each start of this script removes the homes whose tests have ended. A test
# holds its home locked while it runs: the home folder is opened and locked
# here, and that open folder passes to PROGRAM and to whatever PROGRAM starts,
# so the lock is free only when all of them have ended, however they ended.
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM [ARGS...]" >&2
  exit 2
fi

tmp=${TMPDIR:-/tmp}
case "$tmp" in /*) ;; *) tmp=$PWD/$tmp ;; esac

# One start at a time sweeps and makes its home, so a sweep never meets a
# home made but not yet locked: a home it can lock has no test left.
if ! exec {starts}>>"$tmp/lumtar-homes.$(id -u).lock" || ! flock "$starts"; then
  echo "own-home: cannot take the lock of the homes in $tmp" >&2
  exit 1
fi
for old in "$tmp"/lumtar-home.*; do
  [ -d "$old" ] && [ ! -L "$old" ] && [ -O "$old" ] || continue
  exec {held}<"$old" || continue
  if flock -n "$held"; then
    # A test may leave folders it made unwritable behind.
    chmod -R u+rwx -- "$old" 2>/dev/null
    rm -rf -- "$old"
  fi
  exec {held}<&-
done

home=$(mktemp -d "$tmp/lumtar-home.XXXXXX") || {
  echo "own-home: cannot make a home in $tmp" >&2
  exit 1
}
if ! exec {lock}<"$home" || ! flock -n "$lock"; then
  echo "own-home: cannot lock $home" >&2
  exit 1
fi
exec {starts}>&-
chmod 0700 "$home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" &&
  mkdir -m 0700 "$home/.run" || {
  echo "own-home: cannot make the XDG folders in $home" >&2
  exit 1
}

export HOME=$home
export XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME=$home/.local/share
export XDG_STATE_HOME=$home/.local/state
export XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=$home/.run
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION

exec "$@"
