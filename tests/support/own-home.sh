#!/usr/bin/env bash
# Runs one test in a home of its own: an empty folder made for it in the
# temporary folder, with the XDG folders inside it (the runtime folder
# absolute and 0700), and a temporary folder of its own beside it (TMPDIR,
# open to other users as the system's is, for the users a test makes).
# Whatever the test builds (a main window writing its first-run defaults, a
# crash report, a child program, a QTemporaryDir) then writes there and
# never into the home of whoever runs the tests, nor loose in the system's
# temporary folder: what a test that never ran its destructors (a crash,
# CTest's time limit, Ctrl-C) left in its temporary folder goes with its
# home. Nor does it meet that user's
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
#
# Nothing the test starts outlives it. A watcher, forked here before the exec
# and told by the kernel when PROGRAM has ended (its parent-death signal),
# ends every process the test left running: a server a fixture would have
# ended in a destructor that never ran (a crash, CTest's time limit, an
# _exit), and whatever that server started in turn. The test's processes are
# those whose environment names its home in LUMTAR_OWN_HOME (everything the
# test starts inherits it, also a server in a session of its own that closes
# its files) and those holding a file or folder in the home open (the lock
# passes on too, also to a program started with a cleared environment). They
# get SIGTERM, and SIGKILL a few seconds later if still there; once they are
# gone, so are the X display files of those that were X servers (a socket
# file in /tmp/.X11-unix no other server's socket is bound to, a
# /tmp/.X<n>-lock naming the dead server), and the lock files naming the
# test. The watcher holds no lock and ends right after; CTest, which reads
# the test's output until its last writer closes it, reports the test ended
# once the watcher is done. Should the watcher not get to it (CTest's time
# limit does not wait for the output), the next start's sweep ends them
# first. That limit kills the test's own children with it, unseen, the
# watcher among them: the fixtures note the socket files of the X servers
# they start in the file LUMTAR_X_SOCKET_FILES names, and the sweep that
# removes the home removes those no socket is bound to any more. The home's
# name holds PROGRAM's process id and start time, so a sweep tells a test
# that has ended from one still running.
set -uo pipefail

# How long what a test left gets after its SIGTERM before SIGKILL, and after
# its SIGKILL before it counts as stuck, in milliseconds.
readonly term_grace_ms=3000 kill_grace_ms=3000

# The ids of the processes of the test whose home is $1: its variable in
# their environment, or a file or folder in the home open. Never the caller.
test_processes() {
  local home=$1 pattern
  pattern=$(printf '%s' "$home" | sed 's/[][*?\\]/\\&/g')
  {
    grep -lzxF -e "LUMTAR_OWN_HOME=$home" /proc/[0-9]*/environ
    find /proc/[0-9]*/cwd /proc/[0-9]*/fd -maxdepth 1 \( -lname "$pattern" -o -lname "$pattern/*" \) -print
  } 2>/dev/null | sed -n 's|^/proc/\([0-9][0-9]*\)/.*|\1|p' | sort -un | grep -vx -e "$$"
}

now_ms() {
  local us=${EPOCHREALTIME//[!0-9]/}
  echo $((us / 1000))
}

# Field $2 of /proc/$1/stat (3: the state, 4: the parent, 22: the start
# time), or nothing once the process is gone.
stat_field() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  read -ra fields <<<"$stat"
  echo "${fields[$2 - 3]-}"
}

# Whether process $1 that started at $2 still runs: neither gone, nor
# another process of the same id, nor a zombie (whose files are closed).
still_runs() {
  local start
  start=$(stat_field "$1" 22) && [ -n "$start" ] && [ "$start" = "$2" ] && [ "$(stat_field "$1" 3)" != Z ]
}

# The inodes of the sockets process $1 has open, each between spaces.
socket_inodes() {
  echo " $(find "/proc/$1/fd" -maxdepth 1 -lname 'socket:*' -printf '%l\n' 2>/dev/null |
    sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p' | tr '\n' ' ')"
}

# The X display socket files process $1 listens on, its sockets being $2
# (socket_inodes), as "path device:inode" lines. An X server killed leaves
# its file behind; left there, its display number is lost to another user's
# X servers that go by the file alone, such as weston's XWayland (the sticky
# folder lets no one else remove it).
x_socket_files() {
  [ -n "${2// /}" ] || return 0
  awk -v want="$2" '$8 ~ /^\/tmp\/\.X11-unix\/X[0-9]+$/ && index(want, " " $7 " ") { print $8 }' \
    "/proc/$1/net/unix" 2>/dev/null | sort -u | while read -r path; do
    [ -S "$path" ] && [ -O "$path" ] && echo "$path $(stat -c %d:%i -- "$path")"
  done
}

# The lines of the sockets bound at path $1 but those of inodes $2 (a dead
# server's own, each between spaces): a live server's, whichever file is
# there now. A file at that path is stale only when none is; its device and
# inode alone cannot tell, as a file made there later may get the inode
# number of the one removed. The dead server's own sockets do not count:
# one may still be listed a moment after its end, while another process
# still has it open, and a connection not yet accepted (inode 0) goes with
# the socket it waits at.
x_sockets_bound() {
  awk -v path="$1" -v own=" 0 ${2-}" '$8 == path && !index(own, " " $7 " ")' /proc/net/unix 2>/dev/null
}

# The X lock files in /tmp that name process $1, as "path device:inode"
# lines: ours, plain files. An X server writes its id there as it takes a
# display, and the weston fixture writes the test's for a display it passes
# over.
x_lock_files() {
  local path named
  for path in /tmp/.X[0-9]*-lock; do
    [[ $path =~ ^/tmp/\.X[0-9]+-lock$ ]] && [ -f "$path" ] && [ ! -L "$path" ] && [ -O "$path" ] || continue
    read -r named 2>/dev/null <"$path" || continue
    [ "$named" = "$1" ] && echo "$path $(stat -c %d:%i -- "$path")"
  done
}

# The X display files of process $1, its sockets being $2 (socket_inodes),
# as "path device:inode" lines: the socket files it listens on, the lock
# files naming it, and the socket file of each display such a lock holds.
# The socket table is read a page at a time, and an entry may be missed
# while other sockets come and go; the lock file names the server whatever
# the table says.
x_display_files() {
  local locks path
  locks=$(x_lock_files "$1")
  {
    x_socket_files "$1" "$2"
    while read -r path _; do
      [ -n "$path" ] || continue
      path=${path#/tmp/.X}
      path=/tmp/.X11-unix/X${path%-lock}
      [ -S "$path" ] && [ -O "$path" ] && echo "$path $(stat -c %d:%i -- "$path")"
    done <<<"$locks"
  } | sort -u
  [ -z "$locks" ] || echo "$locks"
}

# Removes the X files of process $1 (gone) recorded in $2 ("path
# device:inode" lines), each while it is still the file recorded: a socket
# file no socket but those of inodes $3 (the process's own) is bound to, a
# lock file that still names $1. Says which socket file it leaves, and why.
remove_x_files() {
  local pid=$1 path file named bound
  while read -r path file; do
    [ -n "$path" ] && [ "$(stat -c %d:%i -- "$path" 2>/dev/null)" = "$file" ] || continue
    if [ -S "$path" ]; then
      bound=$(x_sockets_bound "$path" "${3-}")
      if [ -z "$bound" ]; then
        rm -f -- "$path"
      else
        echo "own-home: left $path, a live socket is bound there: ${bound//$'\n'/; }" >&2
      fi
    elif read -r named 2>/dev/null <"$path" && [ "$named" = "$pid" ]; then
      rm -f -- "$path"
    fi
  done <<<"$2"
}

# Removes the X socket files noted in file $1 (by SocketFile::noteServerFile:
# "path device:inode" lines, of the X servers a test started) while each is
# still the file noted and no socket is bound to it: a server killed with its
# test at CTest's time limit (CTest kills the test's children with it, the
# watcher too) left it unseen.
remove_noted_x_files() {
  local path file noted=
  [ -f "$1" ] && [ ! -L "$1" ] && [ -O "$1" ] || return 0
  while read -r path file; do
    [[ $path =~ ^/tmp/\.X11-unix/X[0-9]+$ ]] && noted+="$path $file"$'\n'
  done <"$1"
  remove_x_files 0 "$noted"
}

# Removes the X lock files that name the test of home $1, once it has ended:
# those the weston fixture makes for the displays it passes over.
remove_test_locks() {
  local id=${1##*/lumtar-home.}
  id=${id%.*}
  [[ $id =~ ^([0-9]+)-([0-9]+)$ ]] || return 0
  still_runs "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" ||
    remove_x_files "${BASH_REMATCH[1]}" "$(x_lock_files "${BASH_REMATCH[1]}")"
}

# Ends every process of the test whose home is $1 (its test has ended):
# SIGTERM first, SIGKILL to one still there a few seconds after its SIGTERM,
# and waits until each is gone or a zombie (its files closed). Each grace
# counts from that process's own signal, however long a look through /proc
# takes on a busy machine. Says on standard error what it ended; false when
# some would not go: still there a few seconds after SIGKILL, or one that
# may not be signalled (another user's, where this is not root), which is
# not waited for. Then the X files of those it ended go, and the lock files
# naming the test itself: each only while it is still the file that process
# made and, for a socket file, while no server has taken the display since.
end_leftovers() {
  local home=$1 pid name now waiting
  local -a found=() stuck=()
  local -A started=() termed=() killed=() foreign=() xfiles=() sockets=()
  while :; do
    waiting=0
    for pid in $(test_processes "$home"); do
      [ -z "${foreign[$pid]-}" ] && [ -z "${termed[$pid]-}" ] || continue
      if ! kill -s 0 "$pid" 2>/dev/null; then
        # Gone since the look: one more look finds what it left.
        [ -d "/proc/$pid" ] && foreign[$pid]=1 || waiting=1
        continue
      fi
      if ! started[$pid]=$(stat_field "$pid" 22) || [ -z "${started[$pid]}" ]; then
        unset "started[$pid]"
        waiting=1
        continue
      fi
      name=$(cat "/proc/$pid/comm" 2>/dev/null) || name=gone
      found+=("$pid ($name)")
      sockets[$pid]=$(socket_inodes "$pid")
      xfiles[$pid]=$(x_display_files "$pid" "${sockets[$pid]}")
      kill -s TERM "$pid" 2>/dev/null
      termed[$pid]=$(now_ms)
      kill -s CONT "$pid" 2>/dev/null
      waiting=1
    done
    stuck=()
    for pid in "${!termed[@]}"; do
      # The time before the look: a process still there at the look has
      # had at least that long since its signal.
      now=$(now_ms)
      still_runs "$pid" "${started[$pid]}" || continue
      if [ -z "${killed[$pid]-}" ]; then
        if ((now - termed[$pid] >= term_grace_ms)); then
          kill -s KILL "$pid" 2>/dev/null
          killed[$pid]=$(now_ms)
        fi
      elif ((now - killed[$pid] >= kill_grace_ms)); then
        stuck+=("$pid")
        continue
      fi
      kill -s CONT "$pid" 2>/dev/null
      waiting=1
    done
    ((waiting)) || break
    sleep 0.1
  done
  for pid in "${!xfiles[@]}"; do
    still_runs "$pid" "${started[$pid]}" || remove_x_files "$pid" "${xfiles[$pid]}" "${sockets[$pid]}"
  done
  remove_test_locks "$home"
  if [ ${#found[@]} -gt 0 ]; then
    echo "own-home: ended what the test left running in $home: ${found[*]}" >&2
  fi
  if [ ${#stuck[@]} -gt 0 ] || [ ${#foreign[@]} -gt 0 ]; then
    echo "own-home: cannot end what the test left running in $home:" "${stuck[@]}" "${!foreign[@]}" >&2
    return 1
  fi
  return 0
}

# Whether the test of home $1 has ended: the process its name holds is gone,
# is another one (its start time differs) or a zombie. A home without them
# in its name counts as running.
test_ended() {
  local id=${1##*/lumtar-home.} pid start
  id=${id%.*}
  [[ $id =~ ^([0-9]+)-([0-9]+)$ ]] || return 1
  pid=${BASH_REMATCH[1]}
  start=${BASH_REMATCH[2]}
  [ "$(stat_field "$pid" 22)" != "$start" ] || [ "$(stat_field "$pid" 3)" = Z ]
}

# The temporary folder of home $1: beside it, named after it.
temporary_of() {
  echo "${1%/*}/lumtar-tmp.${1##*/lumtar-home.}"
}

# Removes home $1 and its temporary folder if no process holds its lock;
# false otherwise. The temporary folder goes first: a sweep cut short leaves
# the home, which a later one finds.
remove_if_free() {
  local held folder
  exec {held}<"$1" || return 1
  if flock -n "$held"; then
    remove_noted_x_files "$(temporary_of "$1")/x-socket-files"
    # A test may leave folders it made unwritable behind.
    for folder in "$(temporary_of "$1")" "$1"; do
      [ -d "$folder" ] && [ ! -L "$folder" ] && [ -O "$folder" ] || continue
      chmod -R u+rwx -- "$folder" 2>/dev/null
      rm -rf -- "$folder"
    done
    exec {held}<&-
    return 0
  fi
  exec {held}<&-
  return 1
}

# The watcher: own-home.sh --watch HOME PID. PID is the test; it is this
# process's parent until it ends (then the parent is whoever adopts orphans).
# The parent-death signal (URG) cuts the wait short at once; a look every
# two seconds covers one that came just before the wait began, and a test
# that ended before this watcher had set it up. URG, whose default is to be
# ignored: a test that ends while this script is still starting, before its
# trap is set, must not end the watcher with it. Then, with the lock of the
# starts (so that no sweep has the home open meanwhile), it ends what the
# test left.
if [ "${1-}" = --watch ] && [ $# -eq 3 ]; then
  home=$2
  test=$3
  cd / || exit 1
  trap '' INT QUIT HUP TERM PIPE
  trap ':' URG
  while [ "$(stat_field "$$" 4)" = "$test" ]; do
    sleep 2 </dev/null >/dev/null 2>&1 &
    sleeper=$!
    wait "$sleeper"
    # KILL: the sleeper ignores TERM, as this script does.
    kill -s KILL "$sleeper" 2>/dev/null
    wait "$sleeper" 2>/dev/null
  done
  exec {starts}>>"${home%/*}/lumtar-homes.$(id -u).lock" && flock -w 60 "$starts"
  end_leftovers "$home"
  exit 0
fi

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
  # Still locked once its test has ended: what the test left runs on (its
  # watcher has not got to it yet); end it here. Free, its test has ended,
  # and so has its watcher unless it was killed: what names the test goes.
  if remove_if_free "$old"; then
    remove_test_locks "$old"
  elif test_ended "$old"; then
    end_leftovers "$old"
    remove_if_free "$old"
  fi
done
# A temporary folder whose home is gone: that home's sweep was cut short, or
# was one that knew no temporary folders (an older clone's).
for old in "$tmp"/lumtar-tmp.*; do
  [ -d "$old" ] && [ ! -L "$old" ] && [ -O "$old" ] && [ ! -e "$tmp/lumtar-home.${old##*/lumtar-tmp.}" ] || continue
  chmod -R u+rwx -- "$old" 2>/dev/null
  rm -rf -- "$old"
done

# The home's name holds this process's id and start time: they stay
# PROGRAM's through the exec.
started=$(stat_field "$$" 22)
home=$(mktemp -d "$tmp/lumtar-home.$$-$started.XXXXXX") || {
  echo "own-home: cannot make a home in $tmp" >&2
  exit 1
}
if ! exec {lock}<"$home" || ! flock -n "$lock"; then
  echo "own-home: cannot lock $home" >&2
  exit 1
fi
chmod 0700 "$home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" &&
  mkdir -m 0700 "$home/.run" || {
  echo "own-home: cannot make the XDG folders in $home" >&2
  exit 1
}
temporary=$(temporary_of "$home")
if ! mkdir -m 1777 -- "$temporary"; then
  echo "own-home: cannot make the temporary folder $temporary" >&2
  exit 1
fi

# The watcher holds neither lock, nor the home's variable: it is none of the
# test's processes. It keeps standard error, for what it says.
(
  exec {starts}>&- {lock}<&-
  exec setpriv --pdeathsig URG -- bash "${BASH_SOURCE[0]}" --watch "$home" "$$" </dev/null >/dev/null
) &
exec {starts}>&-

export LUMTAR_OWN_HOME=$home
export HOME=$home
export XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME=$home/.local/share
export XDG_STATE_HOME=$home/.local/state
export XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=$home/.run
export TMPDIR=$temporary
export LUMTAR_X_SOCKET_FILES=$temporary/x-socket-files
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION

exec "$@"
