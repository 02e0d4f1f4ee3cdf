#!/usr/bin/env bash
# Runs one test in a sandbox of its own, made of the kernel's namespaces.
# CTest starts every test through it:
#
#   sandbox.sh BUILD NAME PROGRAM [ARGS...]
#
# - Process ids of its own: the sandbox ends with PROGRAM, and the kernel
#   then ends everything PROGRAM started (a server a fixture would have
#   stopped in a destructor that never ran: a crash, an _exit, CTest's time
#   limit, Ctrl-C). The sandbox dies with its starter, whom CTest kills, and
#   ends as PROGRAM ended: by its exit status, or by the signal that killed
#   it (CTest then says "SEGFAULT", as for the bare program).
# - A /tmp of its own, empty at its start: BUILD/test-tmp/NAME, on the
#   build folder's disk as the user's files are (a file system in memory
#   stamps times otherwise). The X servers' sockets and lock files, the
#   desktops' runtime folder (/tmp/runtime) and every temporary file are
#   there. /dev/shm and System V IPC of its own too.
# - A home of its own, BUILD/test-homes/NAME, with its XDG folders; none of
#   the desktop session's variables. Both folders stay after the test for a
#   look and are emptied when the same test starts again; a link in their
#   place or inside them is removed as a link, never followed.
# - A network of its own with only loopback up: X's abstract sockets and
#   the kernel tests' USB/IP connection stay inside.
# - The home of whoever runs the tests (from the passwd entry, and $HOME)
#   and /run/user (the session bus, Wayland, PipeWire) are covered with an
#   empty file system in memory: the test neither sees nor touches them.
# - Run as root, an /etc of its own: the machine's, with what the test
#   changes (a user it makes, a file in /etc/sudoers.d) kept in memory and
#   gone with the sandbox, however the test ended. A file mounted in /etc
#   (a container's hosts, resolv.conf, hostname) is a copy in memory too.
#   Where /etc cannot be overlaid (a container's, already as deep in
#   overlays as the kernel stacks them), the test gets a copy of it in
#   memory; where that cannot be made either, the test does not run and
#   says why in one line.
# - Root held to the mode bits, as every other user meets them: with
#   LUMTAR_TEST_MODE_BITS_HELD set, the test runs without CAP_DAC_OVERRIDE
#   and CAP_DAC_READ_SEARCH (once its /etc is made: an overlay's mounter
#   needs them).
# The rest of the file system is the machine's, where it is: the source and
# build folders stay where they lie and writable (bound back where they lie
# in a covered folder).
#
# One test runs once at a time in a build folder: a second start of a test
# that runs says so in one line and fails, touching nothing of the first.
#
# A user who is not root gets the sandbox from bwrap, in a user namespace
# of its own. Root gets it from unshare, with this script as the sandbox's
# first process: bwrap would forbid every program in it to gain privileges,
# and the test that makes a user runs sudo as that user. Either dies with
# whoever started it (CTest), taking the sandbox with it.
#
#   sandbox.sh --check
#
# says in one line, and fails, where a tool is missing or this machine
# refuses the namespaces (a user who is not root needs unprivileged user
# namespaces): it runs a sandbox of its own.
set -euo pipefail

is_root() { [ "$EUID" -eq 0 ]; }
# Whether folder $1 lies in the source or the build folder: covered once
# they are bound back, and then the build folder again where it lies in it.
inside() { [[ $1 == "$source_dir"/* || $1 == "$build_dir"/* ]]; }

# Inside root's sandbox, as its first process: sandbox.sh --inside SOURCE
# BUILD TMP WORKDIR COUNT COVERED... PROGRAM [ARGS...]. The folders are
# opened before anything is covered and bound back from those descriptors.
# PROGRAM runs as a child (the first process of a namespace ignores the
# signals it has no handler for, and cannot die of one it sends itself):
# its end by a signal comes out as 128 + the signal, which the starter
# turns back into that signal.
if [ "${1-}" = --inside ] && [ $# -ge 7 ]; then
  exec 7<"$4" 8<"$2" 9<"$3"
  source_dir=$2 build_dir=$3 workdir=$5 count=$6
  shift 6
  covered=("${@:1:count}")
  shift "$count"
  # /etc over a layer in memory, in a file system in memory that the
  # test's /tmp then covers. What is mounted inside /etc is copied there
  # first and the copies bound in place (the overlay shows what lies
  # beneath them). The overlay refused, /etc is copied whole, with what is
  # mounted inside. A root without CAP_DAC_OVERRIDE cannot mount the
  # overlay (its work folder, of mode 0000, is used with the mounter's
  # rights), and copies /etc only where it may read every file of it.
  mount -t tmpfs -o mode=0700 lumtar-etc /tmp
  mkdir /tmp/upper /tmp/work /tmp/mounted
  etc_mounts=()
  while read -r _ _ _ _ point _; do
    [[ $point == /etc/* ]] || continue
    point=$(printf '%b' "$point")
    for outer in "${etc_mounts[@]}"; do
      if [[ $point == "$outer" || $point == "$outer"/* ]]; then continue 2; fi
    done
    etc_mounts+=("$point")
  done </proc/self/mountinfo
  refused=
  for i in "${!etc_mounts[@]}"; do
    if ! error=$(cp -a -- "${etc_mounts[i]}" "/tmp/mounted/$i" 2>&1); then
      refused="${etc_mounts[i]} is mounted there and cannot be copied (${error%%$'\n'*})"
      break
    fi
  done
  if [ -z "$refused" ]; then
    if error=$(mount -t overlay -o lowerdir=/etc,upperdir=/tmp/upper,workdir=/tmp/work lumtar-etc /etc 2>&1); then
      for i in "${!etc_mounts[@]}"; do mount --bind "/tmp/mounted/$i" "${etc_mounts[i]}"; done
    elif copy_error=$(cp -a /etc /tmp/copy 2>&1); then
      mount --bind /tmp/copy /etc
    else
      refused="it cannot be overlaid (${error%%$'\n'*}) nor copied (${copy_error%%$'\n'*})"
    fi
  fi
  if [ -n "$refused" ]; then
    read -r _ caps < <(grep '^CapEff:' /proc/self/status)
    if (((0x$caps & 0x6) != 0x6)); then
      refused+="; root is held to the mode bits: hold the test itself with LUMTAR_TEST_MODE_BITS_HELD=1 instead"
    fi
    echo "sandbox: the test gets no /etc of its own, so it does not run: $refused" >&2
    exit 1
  fi
  mount --no-canonicalize --bind /proc/self/fd/7 /tmp
  mount -t tmpfs -o mode=1777 lumtar-shm /dev/shm
  for folder in "${covered[@]}"; do
    if ! inside "$folder"; then mount -t tmpfs -o mode=0755 lumtar-covered "$folder"; fi
  done
  if [ ! -d "$source_dir" ] || [ ! -d "$build_dir" ]; then mkdir -p -- "$source_dir" "$build_dir"; fi
  mount --no-canonicalize --bind /proc/self/fd/8 "$source_dir"
  mount --no-canonicalize --bind /proc/self/fd/9 "$build_dir"
  for folder in "${covered[@]}"; do
    if inside "$folder"; then mount -t tmpfs -o mode=0755 lumtar-covered "$folder"; fi
    if inside "$folder" && [[ $build_dir == "$folder"/* ]]; then
      mkdir -p -- "$build_dir"
      mount --no-canonicalize --bind /proc/self/fd/9 "$build_dir"
    fi
  done
  exec 7<&- 8<&- 9<&-
  ip link set lo up
  cd -- "$workdir"
  if [ -n "${LUMTAR_TEST_MODE_BITS_HELD-}" ]; then
    set -- setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search -- "$@"
  fi
  set +e
  "$@"
  exit $?
fi

script=${BASH_SOURCE[0]}
[[ $script == */* ]] || script=./$script
script=$(cd "${script%/*}" && pwd -P)/${script##*/}
source_dir=${script%/tests/support/*}
# The tools the sandbox is made with.
if is_root; then tools=(setpriv unshare mount ip flock); else tools=(setpriv bwrap flock); fi

if [ "${1-}" = --check ] && [ $# -eq 1 ]; then
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 && continue
    for dir in /usr/bin /usr/sbin /bin /sbin; do
      if [ -x "$dir/$tool" ]; then
        echo "sandbox: $tool is not on PATH ($PATH): found at $dir/$tool, add $dir to PATH" >&2
        exit 1
      fi
    done
    echo "sandbox: $tool is missing: install the Debian packages of tools/setup-debian.sh tests" >&2
    exit 1
  done
  scratch=$(mktemp -d)
  trap 'rm -rf -- "$scratch"' EXIT
  if ! error=$(cd "$scratch" && bash "$script" . check true 2>&1); then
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

# This script waits for the sandbox, to end as the test did: it dies with
# its starter too.
if [ "${1-}" != --dies-with-starter ]; then
  exec setpriv --pdeathsig KILL -- bash "$script" --dies-with-starter "$@"
fi
shift
if [ $# -lt 3 ]; then
  echo "usage: $0 BUILD NAME PROGRAM [ARGS...] | $0 --check" >&2
  exit 2
fi
build_dir=$(cd "$1" && pwd -P)
name=$2
shift 2
case "$name" in */* | . | .. | '') echo "sandbox: bad test name '$name'" >&2; exit 2 ;; esac

# Held while the test runs, by this script alone.
for parent in test-homes test-tmp test-locks; do
  if [ -L "$build_dir/$parent" ]; then rm -f -- "$build_dir/$parent"; fi
  if [ ! -d "$build_dir/$parent" ]; then mkdir -p -- "$build_dir/$parent"; fi
done
lock_file=$build_dir/test-locks/$name
if [ -L "$lock_file" ]; then rm -f -- "$lock_file"; fi
exec {lock}>>"$lock_file"
if ! flock -n "$lock"; then
  echo "sandbox: $name runs already in this build ($build_dir); not started again" >&2
  exit 1
fi

# The test's home and /tmp: emptied, made anew. rm never follows a link; a
# test may leave folders it made unwritable, which find opens first, each
# before it looks inside, following no link (a link in a folder's place is
# left out): folders only, so a file linked into one (a hard link to a file
# of the user's) keeps its mode.
home=$build_dir/test-homes/$name
tmp=$build_dir/test-tmp/$name
if ! rm -rf -- "$home" "$tmp" 2>/dev/null; then
  for folder in "$home" "$tmp"; do
    if [ ! -L "$folder" ]; then
      find "$folder" -type d ! -perm -u=rwx -exec chmod u+rwx -- {} \; 2>/dev/null || true
    fi
  done
  rm -rf -- "$home" "$tmp"
fi
mkdir -p -m 0700 -- "$home" "$home/.config" "$home/.local" "$home/.local/share" "$home/.local/state" "$home/.cache" \
  "$tmp" "$tmp/runtime" "$tmp/.X11-unix"
# Open to the users a test makes, as the system's /tmp is.
chmod 1777 -- "$tmp" "$tmp/.X11-unix"

# Covered: the homes of whoever runs the tests and /run/user. Neither "/"
# nor what /tmp already hides: a folder under /tmp only where it lies in the
# source or build folder, which are bound back.
passwd_home=$(getent passwd "$EUID" || true)
passwd_home=${passwd_home%:*}
covered=()
while IFS= read -r folder; do
  case "$folder" in / | /tmp) continue ;; /tmp/*) inside "$folder" || continue ;; esac
  if [ -d "$folder" ] && [[ " ${covered[*]-} " != *" $folder "* ]]; then covered+=("$folder"); fi
done < <(realpath -eq -- "${passwd_home##*:}" "${HOME-}" /run/user || true)

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION
export HOME=$home
export XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME=$home/.local/share
export XDG_STATE_HOME=$home/.local/state
export XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=/tmp/runtime
export TMPDIR=/tmp

status=0
if is_root; then
  setpriv --pdeathsig KILL -- unshare --pid --fork --kill-child --mount --propagation private --net --ipc --mount-proc \
    -- bash "$script" --inside "$source_dir" "$build_dir" "$tmp" "$PWD" "${#covered[@]}" "${covered[@]}" \
    "$@" {lock}>&- || status=$?
else
  covers=() covers_inside=()
  for folder in "${covered[@]}"; do
    if inside "$folder"; then
      covers_inside+=(--tmpfs "$folder")
      if [[ $build_dir == "$folder"/* ]]; then covers_inside+=(--bind "$build_dir" "$build_dir"); fi
    else
      covers+=(--tmpfs "$folder")
    fi
  done
  bwrap --die-with-parent --unshare-pid --unshare-net --unshare-ipc --dev-bind / / --proc /proc \
    --perms 1777 --tmpfs /dev/shm --bind "$tmp" /tmp "${covers[@]}" \
    --bind "$source_dir" "$source_dir" --bind "$build_dir" "$build_dir" "${covers_inside[@]}" \
    --chdir "$PWD" -- "$@" {lock}>&- || status=$?
fi
# 128 + a signal that ends a program: the test died of it, and so does this
# script (without leaving a core of its own).
if [ "$status" -gt 128 ]; then
  case $((status - 128)) in
    1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 24 | 25 | 26 | 27 | 29 | 30 | 31)
      trap - $((status - 128))
      ulimit -c 0
      kill -$((status - 128)) $$ ;;
  esac
fi
exit "$status"
