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
# Where the clone's path holds ";" or "$(" it stops before building
# (tools/build-paths.sh).
#
# The rule lets the user at the seat open our keyboards' report interface and
# their bootloaders (interface 00, over USB), no more; but it lets every
# program of that user open them, not only this one. The report interface
# carries the keyboards' key reports (and their keys' live travel while the
# program asks for it), so any of those programs can read keys typed on our
# keyboards while they send those reports, and can send a keyboard into its
# update mode and write its firmware. By the keyboards' protocol (not tried
# on a keyboard), any of those programs can also change what our keys type:
# remaps and macros are downloaded to the keyboard and played by it, so a
# key press can be made to type into any window. Two commands (which do not
# start the program) install or remove the optional rule
# 70-lumtar-input.rules, after saying what it grants:
#   bash tools/run-app.sh --input-access
#   bash tools/run-app.sh --no-input-access
# It adds our keyboards' input nodes (every key typed on them, whatever they
# send on their report interface) and /dev/uinput (typing into any window).
# Removing it takes back what it gave: the user's own ACL entry on the nodes
# it matched that no longer carry the tag (setfacl, package acl; entries
# others gave stay), and the link udevd made for /dev/uinput in
# /run/udev/static_node-tags/uaccess, through which logind would give the
# node again at each login, unless another rule still gives /dev/uinput
# the tag with static_node=uinput (and so makes the link itself).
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
# when $2 is among the system's rules. A third argument (empty when no user
# was found) says the optional rule is being taken away from that user:
# the user's own ACL entry (logind's, given for the tag) goes from each
# input node and /dev/uinput that carried uaccess before and carries it no
# longer, since logind changes the ACLs of tagged nodes only and it would
# stay until the node goes; entries of other users stay. With no user, it
# says so and prints the command that takes a user's entry back. The link
# /run/udev/static_node-tags/uaccess/uinput goes too: udevd makes it at its
# start for a rule that tags /dev/uinput with static_node=uinput, and logind
# gives the user at the seat every node listed there at each login, tagged
# or not. It stays only while another such rule is among the system's,
# which would make it again; a rule that tags the node without static_node
# makes none.
place_rule=$(cat <<'EOF'
set -e
# tagged NODE: the node carries uaccess.
tagged() { udevadm info --query=property --name="$1" 2>/dev/null | grep -q '^CURRENT_TAGS=.*:uaccess:'; }
tagged_nodes() {
  for node in /dev/uinput /dev/input/event*; do
    [ -c "$node" ] || continue
    if tagged "$node"; then echo "$node"; fi
  done
}
# static_node_rule: a rule among the system's gives /dev/uinput the uaccess
# tag with static_node=uinput, so that udevd makes the link at its start
# for it too. udev reads each file name once, the one in the first folder
# that holds it (/etc before /run before /usr/lib): a file there, also one
# linked to /dev/null, replaces those of its name below. A rule reads on
# past a line ending in a backslash; comment lines count for nothing.
static_node_rule() {
  seen=/
  for dir in /etc/udev/rules.d /run/udev/rules.d /usr/local/lib/udev/rules.d /usr/lib/udev/rules.d /lib/udev/rules.d; do
    for file in "$dir"/*.rules; do
      [ -e "$file" ] || [ -L "$file" ] || continue
      name=${file##*/}
      case "$seen" in *"/$name/"*) continue ;; esac
      seen="$seen$name/"
      # Only a regular file has rules to read (not /dev/null, a folder or a
      # pipe); the folders are root's, and udev itself reads through links.
      [ -f "$file" ] || continue
      if awk '
        { rule = rule $0 }
        /\\$/ { sub(/\\$/, "", rule); next }
        rule !~ /^[[:space:]]*#/ && rule ~ /static_node=uinput([",[:space:]]|$)/ && rule ~ /TAG[+]?=[[:space:]]*"[^"]*uaccess/ { found = 1 }
        { rule = "" }
        END { exit !found }' "$file" 2>/dev/null; then
        return 0
      fi
    done
  done
  return 1
}
case "$2" in /etc/udev/rules.d/*|/run/udev/rules.d/*) system=1 ;; *) system= ;; esac
taking_back=
if [ $# -ge 3 ] && [ -n "$system" ] && command -v udevadm >/dev/null; then taking_back=1; fi
user=${3:-}
before=
[ -z "$taking_back" ] || before=$(tagged_nodes)
if [ -n "$1" ]; then install -m 0644 -- "$1" "$2"; else rm -f -- "$2"; fi
if [ -n "$system" ]; then
  modprobe uinput 2>/dev/null || true
  if command -v udevadm >/dev/null; then
    udevadm control --reload-rules 2>/dev/null &&
      udevadm trigger --settle --subsystem-match=hidraw --subsystem-match=input --subsystem-match=misc 2>/dev/null || true
  fi
fi
[ -n "$taking_back" ] || exit 0
status=0
link=/run/udev/static_node-tags/uaccess/uinput
if [ -L "$link" ] && ! static_node_rule; then
  if rm -f -- "$link"; then
    echo "run-app: removed $link, through which logind gave /dev/uinput again at each login" >&2
  else
    status=1
  fi
fi
after=$(tagged_nodes)
lost=
for node in $before; do
  case "
$after
" in *"
$node
"*) continue ;; esac
  lost="$lost $node"
done
if [ -z "$user" ]; then
  echo "run-app: no user was found (not run through sudo, and no one active at the seat): no ACL entry was taken back" >&2
  if [ -n "$lost" ]; then
    echo "run-app: to take back a user's own entry from the nodes that lost the tag, run as root, with that user's name for USER:" >&2
    echo "    setfacl -x u:USER --$lost" >&2
  fi
  exit $status
fi
for node in $lost; do
  if ! command -v setfacl >/dev/null || ! command -v getfacl >/dev/null; then
    echo "run-app: setfacl (package acl) is missing: $user keeps access to $node until it goes" >&2
    continue
  fi
  if getfacl -cp -- "$node" 2>/dev/null | awk -F: -v user="$user" '$1 == "user" && $2 == user { found = 1 } END { exit !found }'; then
    if setfacl -x "u:$user" -- "$node"; then
      echo "run-app: took back $user's access to $node" >&2
    else
      status=1
    fi
  fi
done
exit $status
EOF
)
# What root runs after a rule changed, when the rules' folder is the system's.
case "$rules_dir" in
  /etc/udev/rules.d|/etc/udev/rules.d/|/run/udev/rules.d|/run/udev/rules.d/)
    reload_by_hand=" && udevadm control --reload-rules && udevadm trigger" ;;
  *) reload_by_hand="" ;;
esac

# The user whose access the optional rule's removal takes back: the one
# running this script (through sudo too), else the one active at the seat.
seat_user() {
  if ! is_root; then
    id -un
  elif [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    echo "$SUDO_USER"
  elif command -v loginctl >/dev/null 2>&1; then
    local session
    session=$(loginctl show-seat seat0 --property=ActiveSession --value 2>/dev/null || true)
    [ -z "$session" ] || loginctl show-session "$session" --property=Name --value 2>/dev/null || true
  fi
}

if [ "$mode" = grant ]; then
  command -v cmake >/dev/null 2>&1 || { say "cmake is missing: run $(this_script) once first"; exit 1; }
  say "This installs $rules_dir/$input_rule. Until you remove it, it lets every"
  say "program you run, not only this one:"
  say "  - type and click into any window, on X11 and Wayland alike, and press the"
  say "    kernel's SysRq keys (which can sync, remount read-only or reset the"
  say "    machine), through /dev/uinput;"
  say "  - read every key typed on our keyboards, through their input nodes."
  say "With it, text keys paste into every program and the reactive light effects"
  say "see our keyboards' presses whatever program has the focus."
  say "Remove it with: $(this_script --no-input-access)"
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
    sh -c "$place_rule" sh "" "$rules_dir/$input_rule" "$(seat_user)"
  say "removed $rules_dir/$input_rule"
  exit 0
fi

if is_root && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  say "started through sudo: run it as yourself, without sudo:"
  echo "    $(this_script "$@")" >&2
  say "It asks sudo itself for what needs root (missing packages, the udev rule),"
  say "then builds and starts the program as you. Run as root, it would leave a"
  say "root-owned $build/ in your clone and start the program as root."
  exit 1
fi

# A clone whose path CMake and Ninja cannot take stops here, before anything
# is installed or built.
. tools/build-paths.sh
buildable run-app "$build"

# The packages of the run set (the tests' own come with tools/run-tests.sh):
# as root installed at once, as a user checked first.
if is_root; then
  bash tools/setup-debian.sh run
elif ! bash tools/setup-debian.sh --check run; then
  need_root "installing the missing Debian packages" "$(shell_words bash "$PWD/tools/setup-debian.sh" run)" bash tools/setup-debian.sh run
fi

if ! is_root && [ -e "$build" ] && [ ! -O "$build" ]; then
  say "$build/ belongs to $(stat -c %U "$build"), not to you (an earlier run as root?)."
  say "Remove it ($(shell_words sudo rm -rf -- "$(realpath -m -- "$build")")) and run this again."
  exit 1
fi
build_paths run-app "$build"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j "$(nproc)"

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
