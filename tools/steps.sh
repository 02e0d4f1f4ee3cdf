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
# after which the script would go on. On the signal each process of the
# step's process group gets SIGTERM (CTest ends, and its tests' sandboxes
# with it; Ninja stops its compilers), and ten seconds later SIGKILL if it
# still runs (a child that ignores SIGTERM, or waits for one); the script
# waits until none of the group is left (but what it may not signal, below),
# and ends.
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
# --here, its process) and its first process's start time as it starts,
# before COMMAND runs. Once the pipe closes (the script ended) the watcher
# ends what still runs of the steps as above, SIGTERM then SIGKILL, and then
# removes the temporary folders; a script that ends by itself first waits
# for it (an EXIT trap of its own, so the sourcing script sets none). On the
# signal the script has the watcher end them while it still runs. A step's
# first process also dies with the script by itself (SIGKILL as its parent
# dies; SIGTERM for --here, which then stops its own steps), and refuses to
# start where the script died before that was set. What left the step's
# process group (Ninja's compilers, each in a group of its own) is stopped
# by the group's own processes on SIGTERM; CTest's tests' sandboxes die with
# their starter.
#
# A group's number is taken again by whatever starts once none of the group
# is left, even a zombie: the watcher signals each process of the group by
# itself, only while it is the group's. That is a process of the group's
# number that started no earlier than the group's first process, while no
# other process has that number as its own (a group that took the number
# anew, led by its first process), and as long as the watcher has not seen
# the group without a process: it forgets a group once it finds none of it
# running, for good. It looks when the step's first process ended, then
# each second while a group outlives it, and each tenth of a second while
# it ends them. A process it may not signal (another user's, which left
# through sudo, say) it leaves; one that SIGKILL does not end within five
# seconds (held in the kernel) it leaves too.
#
# A script started with SIGINT ignored (a background job of another
# script) cannot take it back itself: each first starts itself again with
# it at its default, as a terminal starts it:
#
#   [ -z "$(trap -p INT)" ] || exec env --default-signal=INT bash "$0" "$@"

# The processes that run (no zombie: its end waits only for its parent, or
# init, which in a container may never come), each "PID GROUP START" in
# steps_seen, and every process number taken, a zombie's too, as a key of
# steps_taken (its start time the value).
steps_scan() {
  local stat line f IFS=' ' stats=(/proc/[0-9]*/stat)
  local -
  set -f
  steps_seen=()
  steps_taken=()
  for stat in "${stats[@]}"; do
    { IFS= read -r line <"$stat"; } 2>/dev/null || continue
    # After the command's name: state, parent, process group, ... and the
    # start time 20th.
    f=(${line##*) })
    steps_taken[${line%% *}]=${f[19]}
    case ${f[0]} in Z | X) continue ;; esac
    steps_seen+=("${line%% *} ${f[2]} ${f[19]}")
  done
}

# Of a step ($1: -GROUP or PID, $2: its first process's start time), the
# processes of it that run as steps_scan last found them, each "PID START"
# in steps_members; false where none runs, or where the number is another
# process's now.
steps_members() {
  local id=$1 start=$2 process pid group began
  steps_members=()
  if [ -n "${steps_taken[${id#-}]-}" ] && [ "${steps_taken[${id#-}]}" != "$start" ]; then return 1; fi
  for process in "${steps_seen[@]}"; do
    pid=${process%% *} began=${process##* } group=${process#* }
    group=${group%% *}
    if [ "$id" = "-$group" ]; then
      [ "$began" -ge "$start" ] || continue
    elif [ "$id" != "$pid" ] || [ "$began" != "$start" ]; then
      continue
    fi
    steps_members+=("$pid $began")
  done
  [ ${#steps_members[@]} -gt 0 ]
}

# Signal $1 to process $2 if it is still the one that started at $3: false
# where it may not be signalled.
steps_signal() {
  local line f IFS=' '
  local -
  set -f
  { IFS= read -r line </proc/"$2"/stat; } 2>/dev/null || return 0
  f=(${line##*) })
  [ "${f[19]}" = "$3" ] || return 0
  kill -"$1" "$2" 2>/dev/null && return 0
  # Gone since: nothing refused.
  { IFS= read -r line </proc/"$2"/stat; } 2>/dev/null || return 0
  f=(${line##*) })
  [ "${f[19]}" != "$3" ]
}

# The watcher's steps ("ID START" each, as steps_members takes them) with
# none of their processes left running, forgotten; steps_scan first.
steps_forget() {
  local entry kept=()
  for entry in "${steps[@]}"; do
    if steps_members $entry; then kept+=("$entry"); fi
  done
  steps=("${kept[@]}")
}

# Ends the watcher's steps: SIGTERM to each of their processes (and to any
# that starts later), SIGKILL to what still runs ten seconds later; returns
# once none of them runs, but for those it may not signal or that SIGKILL
# does not end in five seconds.
steps_end() {
  local entry member now killed_at given_up_at signal=TERM left
  local -A signalled=() refused=()
  killed_at=$((${EPOCHREALTIME//[!0-9]/} + 10000000))
  given_up_at=$((killed_at + 5000000))
  while :; do
    steps_scan
    steps_forget
    left=false
    for entry in "${steps[@]}"; do
      steps_members $entry || continue
      for member in "${steps_members[@]}"; do
        [ -z "${refused[$member]-}" ] || continue
        if [ "${signalled[$member]-}" != "$signal" ]; then
          signalled[$member]=$signal
          if ! steps_signal "$signal" $member; then
            refused[$member]=1
            continue
          fi
        fi
        left=true
      done
    done
    $left || return 0
    now=${EPOCHREALTIME//[!0-9]/}
    if [ "$now" -ge "$given_up_at" ]; then return 0; fi
    if [ "$now" -ge "$killed_at" ]; then signal=KILL; fi
    sleep 0.1
  done
}

# The watcher: bash tools/steps.sh --watch, with the pipe as its input. It
# answers a request for a folder, and one to end the steps, on its output.
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ "${1-}" = --watch ]; then
  trap '' INT TERM HUP PIPE
  steps=() folders=() outlived=false
  while :; do
    # While a group outlives its step's first process: a look each second.
    if $outlived; then
      read -r -t 1 what it start
      status=$?
      if [ "$status" -gt 128 ]; then
        steps_scan
        steps_forget
        [ ${#steps[@]} -gt 0 ] || outlived=false
        continue
      fi
      [ "$status" -eq 0 ] || break
    else
      read -r what it start || break
    fi
    case $what in
      step) steps+=("$it $start") ;;
      ended)
        steps_scan
        steps_forget
        for entry in "${steps[@]}"; do
          if [ "${entry%% *}" = "$it" ]; then outlived=true; fi
        done ;;
      stop)
        if [ ${#steps[@]} -gt 0 ]; then steps_end; fi
        echo stopped 2>/dev/null || true ;;
      folder)
        folder=$(mktemp -d) || folder=
        if [ -n "$folder" ]; then folders+=("$folder"); fi
        printf '%s\n' "$folder" 2>/dev/null || true ;;
    esac
  done
  if [ ${#steps[@]} -gt 0 ]; then steps_end; fi
  if [ ${#folders[@]} -gt 0 ]; then rm -rf -- "${folders[@]}"; fi
  exit 0
fi

# The pipe's ends are closed in every other process this script starts.
coproc steps_watcher { exec setsid bash "${BASH_SOURCE[0]}" --watch; }

# A step's first process, in $1 the script's process id, in $2 "-" for a
# process group of its own or nothing for --here: tells the watcher (with
# its start time) and closes its end of the pipe; its parent no longer the
# script (which died before setpriv set the signal its death sends), it
# ends; else it becomes COMMAND. setsid makes no process of its own for it:
# the script's background child leads no process group.
steps_start='read -r s </proc/$$/stat && s=(${s##*) }) && echo "step $2$$ ${s[19]}" >&3 && exec 3>&- && [ "$PPID" = "$1" ] && shift 2 && exec "$@"'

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
# be taken again), and looks again later at one that outlives its first
# process.
steps_ended() {
  echo "ended $step_kind$step_pid" >&"${steps_watcher[1]}"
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
      # Its end is this script's doing: bash is not to report it. The
      # watcher ends every step's group while this script still runs (the
      # step's first process would die of SIGKILL with it).
      disown "$step_pid" 2>/dev/null || true
      echo stop >&"${steps_watcher[1]}"
      IFS= read -r _ <&"${steps_watcher[0]}" || true
    else
      kill -TERM "$step_pid" 2>/dev/null || true
      wait "$step_pid" 2>/dev/null || true
      steps_ended
    fi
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
