# Sourced by tools/run-tests.sh and .ci/run: one Ctrl-C (SIGINT), as well as
# SIGTERM or SIGHUP, ends the run at once, with nothing of it left running;
# the script ends with 128 + the signal's number (130 for a Ctrl-C).
#
#   step COMMAND [ARGS...]
#
# runs COMMAND (a build, a CTest run) in a session of its own and waits for
# it; step's status is COMMAND's. The script does not leave the signal to
# the step and wait for its end: CTest, where SIGINT reaches its tests but
# not itself, goes on to the next tests, and Ninja takes it and ends with 1,
# after which the script would go on. On the signal the step's process
# group gets SIGTERM (CTest ends, and its tests' sandboxes with it; Ninja
# stops its compilers), the script waits until none of the group is left,
# after ten seconds killing what still is, and ends.
#
#   step --here COMMAND [ARGS...]
#
# runs COMMAND in the background in this session (another script that asks
# sudo at the terminal, and stops its own steps on SIGTERM), and on the
# signal sends it SIGTERM and waits for it.
#
# A script started with SIGINT ignored (a background job of another
# script) cannot take it back itself: each first starts itself again with
# it at its default, as a terminal starts it:
#
#   [ -z "$(trap -p INT)" ] || exec env --default-signal=INT bash "$0" "$@"

step_pid=
step_group=false

step() {
  if [ "$1" = --here ]; then
    shift
    step_group=false
    "$@" &
  else
    step_group=true
    setsid "$@" &
  fi
  step_pid=$!
  local status=0
  wait "$step_pid" || status=$?
  step_pid=
  return "$status"
}

stop_step() {
  trap '' INT TERM HUP
  if [ -n "$step_pid" ]; then
    if $step_group; then
      kill -TERM -- "-$step_pid" 2>/dev/null || true
      wait "$step_pid" 2>/dev/null || true
      local tenths=0
      while kill -0 -- "-$step_pid" 2>/dev/null; do
        if [ $((tenths += 1)) -eq 100 ]; then
          kill -KILL -- "-$step_pid" 2>/dev/null || true
        fi
        sleep 0.1
      done
    else
      kill -TERM "$step_pid" 2>/dev/null || true
      wait "$step_pid" 2>/dev/null || true
    fi
  fi
  exit "$1"
}

trap 'stop_step 130' INT
trap 'stop_step 143' TERM
trap 'stop_step 129' HUP
