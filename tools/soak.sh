#!/usr/bin/env bash
# The soak: the headless game under the sanitizers for many frames of random
# input (taps, drags, keys, tilt, trips to the background, the hidden words;
# tools/soak_script.py writes it). Fails when a sanitizer reports, the game
# ends before its last frame, or the resident memory grows after warm-up (the
# first quarter of the run): the largest figure of the last quarter against the
# largest of the second, by more than a tenth and 16 MiB.
#
# Sourced (./test does, for a short run):
#   goo_run_soak <sanitizer build dir> <frames> [seed]   (needs GOO_ROOT)
# Run by hand, for the long run (builds the runner in build-test first):
#   tools/soak.sh [frames, default 200000] [seed, default 1]

goo_run_soak() {
  local dir="$1" frames="$2" seed="${3:-1}"
  local work
  work="$(mktemp -d "${TMPDIR:-/tmp}/goo-soak-XXXXXX")"
  /usr/bin/python3 "$GOO_ROOT/tools/soak_script.py" "$frames" "$seed" >"$work/script.txt"
  mkdir -p "$work/prefs"
  # A small quarantine, so that the sanitizer's own memory settles within the warm-up.
  local started ended status=0
  started="$(date +%s)"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16" \
    LSAN_OPTIONS="suppressions=$GOO_ROOT/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$dir/goo" --headless --frames "$frames" --seed "$seed" --input "$work/script.txt" \
    --prefs "$work/prefs" --log info >"$work/game.log" 2>&1 &
  local pid=$!
  : >"$work/rss.txt"
  sleep 0.2
  while kill -0 "$pid" 2>/dev/null; do
    sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null >>"$work/rss.txt" || true
    sleep 0.2
  done
  wait "$pid" || status=$?
  ended="$(date +%s)"

  local drawn
  drawn="$(sed -n 's/.*ran \([0-9]*\) frames.*/\1/p' "$work/game.log" | tail -n 1)"
  local verdict
  verdict="$(awk -v frames="$frames" -v drawn="${drawn:-0}" -v status="$status" \
    -v seconds="$((ended - started))" '
    { rss[n++] = $1 }
    END {
      if (n == 0) { print "FAIL no memory figure was taken"; exit }
      q = int(n / 4); if (q < 1) q = 1
      for (i = q; i < 2 * q && i < n; i++) if (rss[i] > warm) warm = rss[i]
      for (i = n - q; i < n; i++) if (i >= 0 && rss[i] > last) last = rss[i]
      if (warm == 0) warm = rss[0]
      report = sprintf("%d of %d frames in %d s, exit %d; resident memory %.1f MiB at the start, %.1f MiB after warm-up, %.1f MiB at the end (%d figures)",
        drawn, frames, seconds, status, rss[0] / 1024, warm / 1024, last / 1024, n)
      if (status != 0) print "FAIL " report
      else if (drawn < frames) print "FAIL the game ended early: " report
      else if (last - warm > 16 * 1024 && last > warm * 1.1) print "FAIL memory grew after warm-up: " report
      else print "OK " report
    }' "$work/rss.txt")"
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/game.log"; then
    verdict="FAIL a sanitizer reported: ${verdict#* }"
  fi
  echo "Soak (seed $seed): ${verdict#* }"
  if [ "${verdict%% *}" != OK ]; then
    grep -E -A30 "ERROR: |runtime error:" "$work/game.log" | head -n 60
    echo "Soak failed; the script, log and memory figures are in $work" >&2
    return 1
  fi
  rm -rf "$work"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  GOO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$GOO_ROOT" -B "$GOO_ROOT/build-test" -DCMAKE_BUILD_TYPE=Debug -DGOO_SANITIZE=ON >/dev/null
  cmake --build "$GOO_ROOT/build-test" --target goo -j"$(nproc)"
  goo_run_soak "$GOO_ROOT/build-test" "${1:-200000}" "${2:-1}"
fi
