#!/usr/bin/env bash
# Sets up, builds and starts the application, as the user who runs it:
#
#   bash tools/run-app.sh [PROGRAM ARGUMENTS...]
#
# Only what needs root goes through sudo: installing the Debian packages that
# are missing (tools/setup-debian.sh) and the udev rule 70-lumtar.rules when
# it is new or changed. The program is then built into build/ and started,
# as the user; a second run asks nothing and installs nothing. Start it again
# later with build/bin/lumtar. Where sudo is missing, the script says what to
# run as root. Run as root with no user behind it (a root login, CI), it does
# all of it as root. Run through sudo by a user it stops at once: it would
# leave a root-owned build/ in the user's clone and start a GUI as root.
#
# The rule lets the user at the seat open our keyboards' report interface and
# their bootloaders, no more. Two commands (which do not start the program)
# install or remove the optional rule 70-lumtar-input.rules, after saying
# what it grants:
#   bash tools/run-app.sh --input-access
#   bash tools/run-app.sh --no-input-access
#
# Without a keyboard at hand, try it with a simulated one:
#   LUMTAR_SIMULATED_DEVICES=<model> bash tools/run-app.sh
# (the model names are those of sdk/data/lumtar-devices.json).
# LUMTAR_BUILD_DIR names the build folder (build), LUMTAR_UDEV_RULES_DIR the
# folder of the rules (/etc/udev/rules.d).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LUMTAR_BUILD_DIR:-build}
rules_dir=${LUMTAR_UDEV_RULES_DIR:-/etc/udev/rules.d}
rule=70-lumtar.rules
input_rule=70-lumtar-input.rules

mode=run
case "${1:-}" in
  --input-access) mode=grant ;;
  --no-input-access) mode=revoke ;;
esac

say() { echo "run-app: $*" >&2; }
is_root() { [ "$(id -u)" -eq 0 ]; }

# The words given, each quoted for a shell, as one line.
shell_words() {
  local line="" w
  for w; do line+="${line:+ }$(printf '%q' "$w")"; done
  printf '%s' "$line"
}

# This script with ARGUMENTS, as root would run it by hand: from any folder,
# with the rules' folder this run was given.
this_script() {
  local words=(bash "$PWD/tools/run-app.sh" "$@")
  [ -n "${LUMTAR_UDEV_RULES_DIR:-}" ] && words=(env "LUMTAR_UDEV_RULES_DIR=$LUMTAR_UDEV_RULES_DIR" "${words[@]}")
  shell_words "${words[@]}"
}

# need_root WHAT BY_HAND COMMAND...: runs COMMAND as root, itself when root,
# else through sudo; where sudo is missing or fails it says to run BY_HAND
# (a shell command line, its words quoted) as root and fails.
need_root() {
  local what=$1 by_hand=$2
  shift 2
  if is_root; then
    "$@"
    return
  fi
  if command -v sudo >/dev/null 2>&1; then
    say "$what needs root: asking sudo"
    sudo -- "$@" && return
    say "sudo did not do it. As root, run:"
  else
    say "$what needs root, and sudo is missing. As root, run:"
  fi
  echo "    $by_hand" >&2
  return 1
}

# What root runs to put a rule file ($1) in place as $2, or with an empty $1
# to take $2 away; udev then applies the rules again to the nodes concerned
# when $2 is among the system's rules.
place_rule='set -e
if [ -n "$1" ]; then install -m 0644 -- "$1" "$2"; else rm -f -- "$2"; fi
case "$2" in
  /etc/udev/rules.d/*|/run/udev/rules.d/*)
    modprobe uinput 2>/dev/null || true
    if command -v udevadm >/dev/null; then
      udevadm control --reload-rules 2>/dev/null &&
        udevadm trigger --subsystem-match=hidraw --subsystem-match=input --subsystem-match=misc 2>/dev/null || true
    fi ;;
esac'
# What root runs after a rule changed, when the rules' folder is the system's.
case "$rules_dir" in
  /etc/udev/rules.d|/etc/udev/rules.d/|/run/udev/rules.d|/run/udev/rules.d/)
    reload_by_hand=" && udevadm control --reload-rules && udevadm trigger" ;;
  *) reload_by_hand="" ;;
esac

if [ "$mode" = grant ]; then
  command -v cmake >/dev/null 2>&1 || { say "cmake is missing: run bash tools/run-app.sh once first"; exit 1; }
  say "This installs $rules_dir/$input_rule. Until you remove it, it lets every"
  say "program you run, not only this one:"
  say "  - type and click into any window, on X11 and Wayland alike, and press the"
  say "    kernel's SysRq keys (which can sync, remount read-only or reset the"
  say "    machine), through /dev/uinput;"
  say "  - read every key typed on our keyboards, through their input nodes."
  say "With it, text keys paste into every program and the reactive light effects"
  say "see our keyboards' presses whatever program has the focus."
  say "Remove it with: bash tools/run-app.sh --no-input-access"
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  chmod 0755 "$tmp"
  cmake -DINPUT=sdk/data/lumtar-devices.json -DOUTPUT="$tmp/$rule" -DINPUT_OUTPUT="$tmp/$input_rule" \
    -P sdk/data/GenerateUdevRules.cmake
  need_root "installing $rules_dir/$input_rule" "$(this_script --input-access)" \
    sh -c "$place_rule" sh "$tmp/$input_rule" "$rules_dir/$input_rule"
  say "installed $rules_dir/$input_rule"
  exit 0
fi

if [ "$mode" = revoke ]; then
  if [ ! -e "$rules_dir/$input_rule" ]; then
    say "$rules_dir/$input_rule is not installed"
    exit 0
  fi
  need_root "removing $rules_dir/$input_rule" "$(this_script --no-input-access)" \
    sh -c "$place_rule" sh "" "$rules_dir/$input_rule"
  say "removed $rules_dir/$input_rule; an access it granted already lasts until you log in again"
  exit 0
fi

if is_root && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  say "started through sudo: run it as yourself, without sudo:"
  say "    bash tools/run-app.sh"
  say "It asks sudo itself for what needs root (missing packages, the udev rule),"
  say "then builds and starts the program as you. Run as root, it would leave a"
  say "root-owned $build/ in your clone and start the program as root."
  exit 1
fi

# The packages: as root installed at once, as a user checked first.
if is_root; then
  bash tools/setup-debian.sh
elif ! bash tools/setup-debian.sh --check; then
  need_root "installing the missing Debian packages" "$(shell_words bash "$PWD/tools/setup-debian.sh")" bash tools/setup-debian.sh
fi

if ! is_root && [ -e "$build" ] && [ ! -O "$build" ]; then
  say "$build/ belongs to $(stat -c %U "$build"), not to you (an earlier run as root?)."
  say "Remove it ($(shell_words sudo rm -rf -- "$(realpath -m -- "$build")")) and run this again."
  exit 1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

# Let the user at the seat open the supported keyboards (their HID nodes are
# root's).
built_rule=$(realpath -- "$build/bin/$rule")
if [ -d "$rules_dir" ] && [ -f "$built_rule" ] && ! cmp -s "$built_rule" "$rules_dir/$rule"; then
  need_root "installing the udev rule $rules_dir/$rule" \
    "$(shell_words install -m 0644 -- "$built_rule" "$rules_dir/")$reload_by_hand" \
    sh -c "$place_rule" sh "$built_rule" "$rules_dir/$rule" ||
    say "without the rule, only root can open the keyboards"
fi

say "starting $build/bin/lumtar (start it again later the same way)"
exec "$build/bin/lumtar" "$@"
