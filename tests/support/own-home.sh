#!/usr/bin/env bash
# Runs one test in a home of its own: an empty folder made for it in the
# temporary folder, with the XDG folders inside it (the runtime folder
# absolute and 0700), removed when the test ends. Whatever the test builds
# (a main window writing its first-run defaults, a crash report, a child
# program) then writes there and never into the home of whoever runs the
# tests. Nor does it meet that user's desktop session: a test that needs a
# display or a bus starts its own, as on a machine with no desktop. CTest
# starts every test through it:
#
#   own-home.sh PROGRAM [ARGS...]
#
# The exit code is PROGRAM's.
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM [ARGS...]" >&2
  exit 2
fi

tmp=${TMPDIR:-/tmp}
case "$tmp" in /*) ;; *) tmp=$PWD/$tmp ;; esac
home=$(mktemp -d "$tmp/lumtar-test-home.XXXXXX") || {
  echo "own-home: cannot make a home in $tmp" >&2
  exit 1
}
# A test may leave folders it made unwritable behind.
trap 'chmod -R u+rwx -- "$home" 2>/dev/null; rm -rf -- "$home"' EXIT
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

"$@"
