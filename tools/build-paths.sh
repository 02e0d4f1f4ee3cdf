# Sourced by tools/run-app.sh and tools/run-tests.sh from the clone's top
# folder: the paths CMake and Ninja are given for the clone and its build
# folder.
#
# Not every path can be built in. A ";" splits a path into two in CMake's
# lists (project() fails, and a stray folder is left beside the clone); a
# "$(" passes CMake but stops Ninja ("bad $-escape"). A "'" builds, but
# Ninja splits the compiler's dependency files at it, so that every later
# build runs again from the start: the clone is then built through a link
# whose path holds no "'", in the user's cache folder (or, failing that, the
# runtime folder), which stays for later builds by hand.
#
#   buildable WHO BUILD
#
# fails, saying which folder holds which character, where the current
# folder (the clone) or the build folder BUILD (relative to it or absolute)
# holds ";" or "$("; WHO ("run-app") starts each message. Then
#
#   build_paths WHO BUILD
#
# sets source_dir and build_dir to the paths to give CMake for the clone and
# the build folder: "." and BUILD where neither holds "'".

# unbuildable_in PATH: the first of ";" and "$(" that PATH holds; fails when
# it holds neither.
unbuildable_in() {
  local c
  for c in ';' '$('; do
    if [[ "$1" == *"$c"* ]]; then
      printf '%s' "$c"
      return 0
    fi
  done
  return 1
}

# linked_path WHO PATH: a link to PATH from the user's cache or runtime
# folder, named after PATH; PATH itself, with a warning, where no link can
# be made.
linked_path() {
  local who=$1 path=$2 dir name
  name=$(printf '%s' "$path" | sha256sum | cut -c1-16)
  for dir in "${XDG_CACHE_HOME:-${HOME:-}/.cache}" "${XDG_RUNTIME_DIR:-}"; do
    case "$dir" in /*) ;; *) continue ;; esac
    dir=$dir/lumtar/build-links
    [[ "$dir" == *"'"* ]] && continue
    unbuildable_in "$dir" >/dev/null && continue
    mkdir -p -m 0700 -- "$dir" 2>/dev/null || continue
    # The user's own folder, not a link to elsewhere.
    [ -d "$dir" ] && [ ! -L "$dir" ] && [ -O "$dir" ] || continue
    # -T: an older link of that name is replaced, never followed.
    ln -sfnT -- "$path" "$dir/$name" 2>/dev/null || continue
    printf '%s' "$dir/$name"
    return 0
  done
  echo "$who: $path holds \"'\" and no link to it could be made in your cache or runtime folder:" \
    "it builds, but every later run builds it all again" >&2
  printf '%s' "$path"
}

buildable() {
  local who=$1 build=$2 c
  if c=$(unbuildable_in "$PWD"); then
    echo "$who: the clone's folder $PWD holds \"$c\", which CMake and Ninja cannot build in." >&2
    echo "$who: move or rename the clone so that its path holds neither \";\" nor \"\$(\", and run this again." >&2
    return 1
  fi
  if c=$(unbuildable_in "$build"); then
    echo "$who: the build folder $build holds \"$c\", which CMake and Ninja cannot build in: name another." >&2
    return 1
  fi
}

build_paths() {
  local who=$1 build=$2
  source_dir=.
  build_dir=$build
  if [[ "$PWD" == *"'"* ]]; then
    source_dir=$(linked_path "$who" "$PWD")
    case "$build" in /*) ;; *) build_dir=$source_dir/$build ;; esac
  fi
  # A build folder of its own with a quote (not where the clone's link
  # could not be made: that was said already).
  if [[ "$build_dir" == *"'"* && "$source_dir" != *"'"* ]]; then
    mkdir -p -- "$build_dir"
    build_dir=$(linked_path "$who" "$(cd -- "$build_dir" && pwd)")
  fi
}
