# Sourced by tools/run-tests.sh and .ci/run: one Ctrl-C (SIGINT), as well as
# SIGTERM or SIGHUP, ends the run at once, with nothing of it left running;
# the script ends with 128 + the signal's number (130 for a Ctrl-C). Its
# steps end with it however it ends: also where it is killed by SIGKILL (a
# CI cancel, `timeout -s KILL`, the OOM killer), alone or with its process
# group.
#
#   step COMMAND [ARGS...]
#
# runs COMMAND (a build, a CTest run) in a session of its own and waits for
# it; step's status is COMMAND's. The script does not leave the signal to
# the step and wait for its end: CTest, where SIGINT reaches its tests but
# not itself, goes on to the next tests, and Ninja takes it and ends with 1,
# after which the script would go on. On the signal the step's process
# group gets SIGTERM (CTest ends, and its tests' sandboxes with it; Ninja
# stops its compilers), and ten seconds later SIGKILL if any of it still
# runs (a child that ignores SIGTERM, or waits for one); the script waits
# until none of the group is left, and ends.
#
#   step --here COMMAND [ARGS...]
#
# runs COMMAND in the background in this session (another script that asks
# sudo at the terminal, and stops its own steps on SIGTERM), and on the
# signal sends it SIGTERM and waits for it.
#
#   steps_folder VARIABLE
#
# makes a temporary folder (mktemp -d), its path in VARIABLE, which is
# removed once the script ended, however it ended.
#
# The script's death is watched by a process of a session of its own (a
# signal to the script's process group misses it), which reads a pipe whose
# write end only the script holds: each step tells it its process group (or,
# --here, its process) as it starts, before COMMAND runs. Once the pipe
# closes (the script ended) the watcher ends what still runs of the steps as
# above, SIGTERM then SIGKILL, and then removes the temporary folders; a
# script that ends by itself first waits for it (an EXIT trap of its own, so
# the sourcing script sets none). A step's first process also dies with the
# script by itself (SIGKILL as its parent dies; SIGTERM for --here, which
# then stops its own steps), and refuses to start where the script died
# before that was set. What left the step's process group (Ninja's
# compilers, each in a group of its own) is stopped by the group's own
# processes on SIGTERM; CTest's tests' sandboxes die with their starter.
#
# A script started with SIGINT ignored (a background job of another
# script) cannot take it back itself: each first starts itself again with
# it at its default, as a terminal starts it:
#
#   [ -z "$(trap -p INT)" ] || exec env --default-signal=INT bash "$0" "$@"

# Whether any of these still runs: -GROUP for a process group, PID for a
# process. A zombie, whose end waits only for its parent (or init, which
# in a container may never come) to take its status, does not count.
steps_running() {
  local stat line pid state group id any=false
  # None there, not even a zombie: no need to look further.
  for id; do
    if kill -0 -- "$id" 2>/dev/null; then any=true; fi
  done
  $any || return 1
  for stat in /proc/[0-9]*/stat; do
    { IFS= read -r line <"$stat"; } 2>/dev/null || continue
    pid=${line%% *}
    # After the command's name: state, parent, process group, ...
    line=${line##*) }
    state=${line%% *}
    line=${line#* }
    line=${line#* }
    group=${line%% *}
    case $state in Z | X) continue ;; esac
    for id; do
      if [ "$id" = "-$group" ] || [ "$id" = "$pid" ]; then return 0; fi
    done
  done
  return 1
}

# Ends these (as steps_running takes them): SIGTERM, SIGKILL to what still
# runs ten seconds later; returns once none of them runs.
steps_end() {
  local killed_at
  kill -TERM -- "$@" 2>/dev/null || true
  killed_at=$((${EPOCHREALTIME//[!0-9]/} + 10000000))
  while steps_running "$@"; do
    if [ -n "$killed_at" ] && [ "${EPOCHREALTIME//[!0-9]/}" -ge "$killed_at" ]; then
      kill -KILL -- "$@" 2>/dev/null || true
      killed_at=
    fi
    sleep 0.1
  done
}

# The watcher: bash tools/steps.sh --watch, with the pipe as its input. It
# answers a request for a folder on its output.
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ "${1-}" = --watch ]; then
  trap '' INT TERM HUP PIPE
  running=() folders=()
  while read -r what it; do
    case $what in
      step) running+=("$it") ;;
      ended)
        for i in "${!running[@]}"; do
          if [ "${running[i]}" = "$it" ]; then unset 'running[i]'; fi
        done ;;
      folder)
        folder=$(mktemp -d) || folder=
        if [ -n "$folder" ]; then folders+=("$folder"); fi
        printf '%s\n' "$folder" 2>/dev/null || true ;;
    esac
  done
  if [ ${#running[@]} -gt 0 ]; then steps_end "${running[@]}"; fi
  if [ ${#folders[@]} -gt 0 ]; then rm -rf -- "${folders[@]}"; fi
  exit 0
fi

# The pipe's ends are closed in every other process this script starts.
coproc steps_watcher { exec setsid bash "${BASH_SOURCE[0]}" --watch; }

# A step's first process, in $1 the script's process id, in $2 "-" for a
# process group of its own or nothing for --here: tells the watcher and
# closes its end of the pipe; its parent no longer the script (which died
# before setpriv set the signal its death sends), it ends; else it becomes
# COMMAND. setsid makes no process of its own for it: the script's
# background child leads no process group.
steps_start='echo "step $2$$" >&3 && exec 3>&- && [ "$PPID" = "$1" ] && shift 2 && exec "$@"'

step_pid=
step_kind=

# The step gets a copy of the pipe's write end (a background child loses
# those of the pipe itself), open in this script only while it starts it.
step() {
  local script=$BASHPID end
  exec {end}>"/proc/self/fd/${steps_watcher[1]}"
  if [ "$1" = --here ]; then
    shift
    step_kind=
    setpriv --pdeathsig TERM -- bash -c "$steps_start" step "$script" "$step_kind" "$@" 3>&"$end" {end}>&- &
  else
    step_kind=-
    setsid setpriv --pdeathsig KILL -- bash -c "$steps_start" step "$script" "$step_kind" "$@" 3>&"$end" {end}>&- &
  fi
  step_pid=$!
  exec {end}>&-
  local status=0
  wait "$step_pid" || status=$?
  steps_ended
  step_pid=
  return "$status"
}

# The watcher forgets a step none of which runs any more (its number may
# be taken again).
steps_ended() {
  if ! steps_running "$step_kind$step_pid"; then echo "ended $step_kind$step_pid" >&"${steps_watcher[1]}"; fi
}

steps_folder() {
  local folder
  echo folder >&"${steps_watcher[1]}"
  IFS= read -r folder <&"${steps_watcher[0]}" || folder=
  if [ -z "$folder" ]; then
    echo "steps: no temporary folder could be made (mktemp -d in ${TMPDIR:-/tmp})" >&2
    return 1
  fi
  printf -v "$1" %s "$folder"
}

stop_step() {
  trap '' INT TERM HUP
  if [ -n "$step_pid" ]; then
    if [ "$step_kind" = - ]; then
      # Its end is this script's doing: bash is not to report it.
      disown "$step_pid" 2>/dev/null || true
      steps_end "-$step_pid"
    else
      kill -TERM "$step_pid" 2>/dev/null || true
      wait "$step_pid" 2>/dev/null || true
    fi
    steps_ended
  fi
  exit "$1"
}

# The script's end closes the pipe and waits for the watcher to end what
# is left and remove the folders.
steps_at_exit() {
  local end=${steps_watcher[1]-} watcher=${steps_watcher_PID-}
  if [ -n "$end" ]; then exec {end}>&-; fi
  if [ -n "$watcher" ]; then wait "$watcher" 2>/dev/null || true; fi
}

trap steps_at_exit EXIT
trap 'stop_step 130' INT
trap 'stop_step 143' TERM
trap 'stop_step 129' HUP
