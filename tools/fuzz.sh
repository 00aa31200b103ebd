#!/usr/bin/env bash
# Fuzzing: builds tests/fuzz with clang-14 in a build folder of its own and runs
# every fuzz target (or the named ones) for some seconds each over its seed
# corpus. A new target is one tests/fuzz/<Name>Fuzz.cpp file and one folder of
# seed inputs, tests/fuzz/corpus/<Name>Fuzz/ unless the file names another on a
# "// fuzz-corpus: <folder>" line; nothing here changes. The file lists the game
# sources it needs on "// fuzz-sources:" lines (tests/fuzz/CMakeLists.txt).
#
# Sourced (./test does, for a short run of every target):
#   goo_run_fuzz <build dir> [seconds per target] [target...]   (needs GOO_ROOT)
# Run by hand, for a long run:
#   tools/fuzz.sh [seconds per target] [target...]
# Two settings shape a long run:
#   GOO_FUZZ_RUNS=N   a target also stops after N runs (whichever comes first)
#   GOO_FUZZ_JOBS=N   N targets fuzz side by side (default one at a time)
# Inputs found on the way are kept in <build dir>/fuzz-corpus/<target>/, and
# a later run starts from them too; a failing input is in <build dir>/fuzz-artifacts/.

# Fuzzes one target; its log is <build dir>/fuzz-artifacts/<target>.log.
goo_fuzz_target() {
  local dir="$1" seconds="$2" source="$3"
  local name corpus found log
  name="$(basename "$source" .cpp)"
  corpus="$(sed -n 's|^// fuzz-corpus: *\([^ ]*\).*|\1|p' "$source" | head -n 1)"
  corpus="$GOO_ROOT/tests/fuzz/corpus/${corpus:-$name}"
  # New inputs go to a scratch folder, so the seed corpus stays as committed.
  found="$dir/fuzz-corpus/$name"
  log="$dir/fuzz-artifacts/$name.log"
  mkdir -p "$found"
  if ! "$dir/tests/fuzz/$name" -max_total_time="$seconds" -runs="${GOO_FUZZ_RUNS:--1}" \
    -print_final_stats=1 -artifact_prefix="$dir/fuzz-artifacts/$name-" \
    "$found" "$corpus" >"$log" 2>&1; then
    cat "$log"
    echo "Fuzzing $name failed; the input is in $dir/fuzz-artifacts/" >&2
    return 1
  fi
  echo "Fuzzed $name: $(grep -m1 '^Done' "$log")," \
    "$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)," \
    "$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log") runs a second"
}

goo_run_fuzz() {
  local dir="$1"
  local seconds="${2:-5}"
  shift 2 2>/dev/null || shift $#
  if ! command -v clang++-14 >/dev/null 2>&1; then
    echo "Fuzzing skipped: clang++-14 is not installed (package clang-14)."
    return 0
  fi
  cmake -S "$GOO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DGOO_FUZZ=ON -DGOO_TESTS=OFF >/dev/null
  cmake --build "$dir" --target goo_fuzz -j"${GOO_JOBS:-$(nproc)}"
  local source name
  local sources=()
  if [ $# -gt 0 ]; then
    for name in "$@"; do sources+=("$GOO_ROOT/tests/fuzz/$name.cpp"); done
  else
    sources=("$GOO_ROOT"/tests/fuzz/*Fuzz.cpp)
  fi
  for source in "${sources[@]}"; do
    [ -e "$source" ] || { echo "No fuzz target $source" >&2; return 1; }
  done
  mkdir -p "$dir/fuzz-artifacts"
  local jobs="${GOO_FUZZ_JOBS:-1}"
  rm -f "$dir"/fuzz-artifacts/*.failed
  for source in "${sources[@]}"; do
    if [ "$jobs" -le 1 ]; then
      goo_fuzz_target "$dir" "$seconds" "$source" || return 1
      continue
    fi
    # Each side-by-side target leaves a mark when it fails: in a long run the shell may no
    # longer know a finished target's process by its id.
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    name="$(basename "$source" .cpp)"
    (goo_fuzz_target "$dir" "$seconds" "$source" || touch "$dir/fuzz-artifacts/$name.failed") &
  done
  wait
  if compgen -G "$dir/fuzz-artifacts/*.failed" >/dev/null; then
    return 1
  fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  GOO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  goo_run_fuzz "$GOO_ROOT/build-fuzz" "${1:-60}" "${@:2}"
fi
