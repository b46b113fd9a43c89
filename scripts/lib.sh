# Shared by the scripts: where the tree is, how many jobs to run, and
# building through the presets. Source it; it sets `root`.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$jobs}"

# The build folder of a preset, as CMakePresets.json names it.
preset_dir() {
  case "$1" in
    dev) echo "$root/build" ;;
    *) echo "$root/build-$1" ;;
  esac
}

# build PRESET [TARGET...]: configures and builds with the preset, quietly
# unless something goes wrong.
build() {
  local preset=$1
  shift
  local log
  log=$(mktemp)
  if ! (cd "$root" && cmake --preset "$preset" >"$log" 2>&1); then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  if [ $# -gt 0 ]; then
    (cd "$root" && cmake --build --preset "$preset" --target "$@")
  else
    (cd "$root" && cmake --build --preset "$preset")
  fi
}

# player_home DIR: points the game at a player's folders of its own under
# DIR, as a player who has seen the help, so that scripts never touch the
# files of whoever runs them.
player_home() {
  export XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data"
  mkdir -p "$XDG_CONFIG_HOME/sledloop" "$XDG_DATA_HOME/sledloop"
  echo "help_seen = yes" >"$XDG_CONFIG_HOME/sledloop/settings.txt"
}
