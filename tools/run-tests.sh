#!/usr/bin/env bash
# Sets up, builds the test configuration (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test with CTest, as the user who
# runs it. It builds the program as users get it too (tools/run-app.sh's
# build: RelWithDebInfo, the default compiler, the layers linked in
# statically), with the tests labelled
# "desktop", those that drive the real window under a compositor or a window
# manager, and runs them there as well: a fault that shows only in the
# optimised program fails the run.
#
#   bash tools/run-tests.sh [CTEST ARGUMENTS...]
#
# The arguments go to both runs of CTest (in the users' build, to its
# "desktop" run).
# Only installing the Debian packages that are missing (both sets of
# tools/setup-debian.sh) goes through sudo; the build and the tests are the
# user's. Where sudo is missing, the script says what to run as root. Run as
# root with no user behind it (a root login, CI), it does all of it as root.
# Run through sudo by a user it stops at once: it would leave a root-owned
# build folder in the user's clone. Where the clone's path holds ";" or
# "$(" it stops before building (tools/build-paths.sh).
# LUMTAR_TEST_BUILD_DIR names the build folder (build-tests),
# LUMTAR_USERS_TEST_BUILD_DIR the users' build's (build-users).
# One Ctrl-C ends it at once with 130, nothing more started and nothing of
# it left running; killed (SIGKILL), nothing of it is left either
# (tools/steps.sh).
set -euo pipefail
[ -z "$(trap -p INT)" ] || exec env --default-signal=INT bash "$0" "$@"
cd "$(dirname "$0")/.."
. tools/steps.sh

build=${LUMTAR_TEST_BUILD_DIR:-build-tests}
users_build=${LUMTAR_USERS_TEST_BUILD_DIR:-build-users}

say() { echo "run-tests: $*" >&2; }
is_root() { [ "$(id -u)" -eq 0 ]; }

if is_root && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  advice=$(printf 'bash %q' "$PWD/tools/run-tests.sh")
  for a; do advice+=" $(printf '%q' "$a")"; done
  say "started through sudo: run it as yourself, without sudo:"
  echo "    $advice" >&2
  say "It asks sudo itself for the missing packages, then builds and runs the"
  say "tests as you. Run as root, it would leave a root-owned $build/ in your clone."
  exit 1
fi

# A clone whose path CMake and Ninja cannot take stops here, before anything
# is installed or built.
. tools/build-paths.sh
buildable run-tests "$build"
buildable run-tests "$users_build"

# The packages: as root installed at once, as a user checked first and only
# the missing ones installed through sudo.
if is_root; then
  bash tools/setup-debian.sh tests
elif ! bash tools/setup-debian.sh --check tests; then
  by_hand=$(printf 'bash %q tests' "$PWD/tools/setup-debian.sh")
  if command -v sudo >/dev/null 2>&1; then
    say "installing the missing Debian packages needs root: asking sudo"
    if ! sudo -- bash tools/setup-debian.sh tests; then
      say "sudo did not do it. As root, run:"
      echo "    $by_hand" >&2
      exit 1
    fi
  else
    say "installing the missing Debian packages needs root, and sudo is missing. As root, run:"
    echo "    $by_hand" >&2
    exit 1
  fi
fi

# Every test runs in a sandbox made of the kernel's namespaces
# (tests/support/sandbox.sh): a machine that refuses them is said here, in
# one line with the setting to change, before anything is built.
bash tests/support/sandbox.sh --check || exit 1

for dir in "$build" "$users_build"; do
  if ! is_root && [ -e "$dir" ] && [ ! -O "$dir" ]; then
    say "$dir/ belongs to $(stat -c %U "$dir"), not to you (an earlier run as root?)."
    say "Remove it ($(printf 'sudo rm -rf %q' "$(realpath -m -- "$dir")")) and run this again."
    exit 1
  fi
done

jobs=$(nproc)
build_paths run-tests "$build"
tests_dir=$build_dir
CC=clang CXX=clang++ step cmake -S "$source_dir" -B "$tests_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DLUMTAR_SANITIZE=ON -DLUMTAR_BUILD_TESTS=ON -DLUMTAR_BUILD_BENCH=ON
step cmake --build "$tests_dir" -j "$jobs"
# The users' build: the compiler, build type and static layers of
# tools/run-app.sh (the tests would otherwise make the layers shared
# libraries), and of the tests only those labelled "desktop" (the target
# desktop_tests).
build_paths run-tests "$users_build"
users_dir=$build_dir
step cmake -S "$source_dir" -B "$users_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMTAR_BUILD_TESTS=ON \
  -DLUMTAR_SHARED_LAYERS=OFF
step cmake --build "$users_dir" -j "$jobs" --target desktop_tests

status=0
step ctest --test-dir "$tests_dir" --output-on-failure -j "$jobs" "$@" || status=1
say "the tests labelled desktop, in the users' build ($users_build/):"
step ctest --test-dir "$users_dir" --output-on-failure -j "$jobs" -L '^desktop$' "$@" || status=1
exit "$status"
