#!/usr/bin/env bash
# Runs one test in a sandbox of its own, made of the kernel's namespaces.
# CTest starts every test through it:
#
#   sandbox.sh BUILD NAME PROGRAM [ARGS...]
#
# - Process ids of its own: the sandbox ends with PROGRAM, and the kernel
#   then ends everything PROGRAM started (a server a fixture would have
#   stopped in a destructor that never ran: a crash, an _exit, CTest's time
#   limit, Ctrl-C). The sandbox dies with its starter, whom CTest kills.
# - A /tmp of its own, empty at its start: BUILD/test-tmp/NAME, on the
#   build folder's disk as the user's files are (a file system in memory
#   stamps times otherwise), emptied when the same test starts again. The
#   X servers' sockets and lock files, the desktops' runtime folder
#   (/tmp/runtime) and every temporary file are there, and the test
#   neither sees nor touches the user's /tmp. /dev/shm and System V IPC
#   of its own too.
# - A network of its own with only loopback up: X's abstract sockets and
#   the kernel tests' USB/IP connection stay inside.
# - A home of its own, BUILD/test-homes/NAME, with its XDG folders, emptied
#   when the same test starts again and kept meanwhile to be looked at;
#   none of the desktop session's variables.
# The rest of the file system is the machine's, where it is: the source and
# build folders (bound back where they lie in /tmp), and the system files a
# test that makes a user changes as root.
#
# A user who is not root gets the sandbox from bwrap, in a user namespace
# of its own. Root gets it from unshare, with this script as the sandbox's
# first process: bwrap would forbid every program in it to gain privileges,
# and the test that makes a user runs sudo as that user. Either dies with
# whoever started it (CTest), taking the sandbox with it.
#
#   sandbox.sh --check
#
# says in one line, and fails, where this machine refuses the namespaces (a
# user who is not root needs unprivileged user namespaces).
set -euo pipefail

is_root() { [ "$(id -u)" -eq 0 ]; }

# The sandbox's starter, without what comes inside: "${sandbox[@]}".
sandbox_command() {
  if is_root; then
    sandbox=(setpriv --pdeathsig KILL -- unshare --pid --fork --kill-child --mount --propagation private --net --ipc
      --mount-proc)
  else
    sandbox=(bwrap --die-with-parent --unshare-pid --unshare-net --unshare-ipc --dev-bind / / --proc /proc
      --perms 1777 --tmpfs /dev/shm)
  fi
}

# Inside root's sandbox, as its first process: sandbox.sh --inside SOURCE
# BUILD TMP WORKDIR PROGRAM [ARGS...]. The folders are opened before /tmp
# is covered and bound back from those descriptors. PROGRAM runs as a child: the first
# process of a namespace ignores the signals it has no handler for.
if [ "${1-}" = --inside ] && [ $# -ge 6 ]; then
  exec 7<"$4" 8<"$2" 9<"$3"
  source_dir=$2 build_dir=$3 workdir=$5
  shift 5
  mount --no-canonicalize --bind /proc/self/fd/7 /tmp
  mount -t tmpfs -o mode=1777 lumtar-shm /dev/shm
  mkdir -p -- "$source_dir" "$build_dir"
  mount --no-canonicalize --bind /proc/self/fd/8 "$source_dir"
  mount --no-canonicalize --bind /proc/self/fd/9 "$build_dir"
  exec 7<&- 8<&- 9<&-
  ip link set lo up
  mkdir -m 1777 /tmp/.X11-unix
  mkdir -m 0700 /tmp/runtime
  cd -- "$workdir"
  set +e
  "$@"
  exit $?
fi

if [ "${1-}" = --check ] && [ $# -eq 1 ]; then
  sandbox_command
  if ! command -v "${sandbox[0]}" >/dev/null 2>&1; then
    echo "sandbox: ${sandbox[0]} is missing: install the Debian packages of tools/setup-debian.sh tests" >&2
    exit 1
  fi
  if ! error=$("${sandbox[@]}" -- true 2>&1); then
    error=${error//$'\n'/ }
    setting=
    if [ "$(cat /proc/sys/kernel/unprivileged_userns_clone 2>/dev/null)" = 0 ]; then
      setting="sudo sysctl -w kernel.unprivileged_userns_clone=1"
    elif [ "$(cat /proc/sys/user/max_user_namespaces 2>/dev/null)" = 0 ]; then
      setting="sudo sysctl -w user.max_user_namespaces=15000"
    elif [ "$(cat /proc/sys/kernel/apparmor_restrict_unprivileged_userns 2>/dev/null)" = 1 ]; then
      setting="sudo sysctl -w kernel.apparmor_restrict_unprivileged_userns=0"
    fi
    if [ -n "$setting" ]; then
      echo "sandbox: this machine refuses the namespaces every test runs in ($error); allow them with: $setting" >&2
    else
      echo "sandbox: this machine refuses the namespaces every test runs in: $error" >&2
    fi
    exit 1
  fi
  exit 0
fi

if [ $# -lt 3 ]; then
  echo "usage: $0 BUILD NAME PROGRAM [ARGS...] | $0 --check" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
build_dir=$(cd "$1" && pwd -P)
name=$2
shift 2
case "$name" in */* | . | .. | '') echo "sandbox: bad test name '$name'" >&2; exit 2 ;; esac

# The test's home and /tmp: emptied, made anew. A test may leave folders
# it made unwritable; links inside are removed, never followed.
home=$build_dir/test-homes/$name
tmp=$build_dir/test-tmp/$name
mkdir -p -- "$build_dir/test-homes" "$build_dir/test-tmp"
for folder in "$home" "$tmp"; do
  if [ -e "$folder" ] || [ -L "$folder" ]; then
    chmod -R u+rwx -- "$folder" 2>/dev/null || true
    rm -rf -- "$folder"
  fi
done
mkdir -m 0700 -- "$home"
mkdir -p -- "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache"
# Open to the users a test makes, as the system's /tmp is.
mkdir -- "$tmp"
chmod 1777 -- "$tmp"

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION
export HOME=$home
export XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME=$home/.local/share
export XDG_STATE_HOME=$home/.local/state
export XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=/tmp/runtime
export TMPDIR=/tmp

sandbox_command
if is_root; then
  exec "${sandbox[@]}" -- bash "${BASH_SOURCE[0]}" --inside "$source_dir" "$build_dir" "$tmp" "$PWD" "$@"
fi
exec "${sandbox[@]}" --bind "$tmp" /tmp --bind "$source_dir" "$source_dir" --bind "$build_dir" "$build_dir" \
  --chdir "$PWD" --perms 1777 --dir /tmp/.X11-unix --perms 0700 --dir /tmp/runtime -- "$@"
