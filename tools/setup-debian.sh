#!/usr/bin/env bash
# Installs the Debian packages the project needs, in two sets by purpose:
#
#   bash tools/setup-debian.sh [--check] [run|tests]
#
# "run" is what building and running the program needs (tools/run-app.sh);
# "tests", the default, adds what the tests and the benchmarks need
# (tools/run-tests.sh, CI). Safe to run again: it only installs what is
# missing, and never a package whose installing would remove another. With
# --check it installs nothing: it names the missing packages and fails when
# there are any.
set -euo pipefail
check_only=false
purpose=tests
for arg in "$@"; do
  case "$arg" in
    --check) check_only=true ;;
    run|tests) purpose=$arg ;;
    *) echo "usage: $0 [--check] [run|tests]" >&2; exit 2 ;;
  esac
done

# Building and running the program.
run_packages=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qtbase5-dev-tools qtmultimedia5-dev qttools5-dev qttools5-dev-tools
  libqt5svg5-dev qtbase5-private-dev
  libhidapi-dev libcjson-dev libpugixml-dev libfftw3-dev libudev-dev
  libx11-dev libxtst-dev libxi-dev libxext-dev libxau-dev libpulse-dev
  # The user's keyboard layout for the keys sent through /dev/uinput.
  libxkbcommon-dev libxkbcommon-x11-dev xkb-data
  fonts-wqy-microhei fontconfig
  # Qt's own texts (file dialog, message box buttons) in the sixteen languages.
  qttranslations5-l10n
  # The sixteen interface languages: simplified and traditional Han, kana and
  # Hangul (Noto CJK); Latin with Czech, Polish and Turkish letters, Cyrillic
  # and Arabic (Noto core).
  fonts-noto-cjk fonts-noto-core
  # Qt's Wayland platform, for a Wayland desktop without XWayland.
  qtwayland5
  # The udev rules and the access they grant (setfacl takes back what the
  # optional rule gave).
  udev acl
)
# tools/run-app.sh asks sudo for what needs root; its test makes a user
# with it. The command is what counts: sudo-ldap provides it in place of the
# package sudo, which would replace it (and the rights granted through LDAP).
commands=(sudo)

# The tests and the benchmarks, on top of the run set.
test_packages=(
  # The test build: clang with its sanitizer run-time.
  clang libclang-rt-14-dev
  # A sound server for the audio capture tests.
  pulseaudio pulseaudio-utils
  # The tests' own X servers and their input.
  xvfb xauth x11-utils xdotool
  # Desktops for the tests: weston with XWayland, an X11 window manager and
  # mutter, each on a session bus of its own (dbus-run-session).
  weston xwayland openbox mutter dbus-daemon
  # The kernel tests' virtual machine.
  qemu-system-x86 linux-image-amd64 busybox-static usbip
  # Each test's sandbox of namespaces (tests/support/sandbox.sh): bwrap for
  # a user, unshare and ip for root.
  bubblewrap util-linux iproute2
)

packages=("${run_packages[@]}")
[ "$purpose" = tests ] && packages+=("${test_packages[@]}")

# One query for all of them (tools/run-app.sh checks on every start). A
# package counts when it is installed, whatever is wanted of it (a held one
# reads "hold ok installed"), also while its triggers wait for another apt
# run to process them ("triggers-pending", "triggers-awaited"): it is
# unpacked and configured, and usable.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$3 == "ok" && ($4 == "installed" || $4 == "triggers-pending" || $4 == "triggers-awaited") { printf "%s ", $1 }' || true) "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
# A command missing brings the package of its name.
for c in "${commands[@]}"; do
  command -v "$c" >/dev/null 2>&1 || missing+=("$c")
done

if [ ${#missing[@]} -gt 0 ]; then
  if $check_only; then
    echo "Missing packages: ${missing[*]}" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or with sudo) to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # --no-remove: it stops rather than remove a package in the way.
  apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}"
fi
