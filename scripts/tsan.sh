#!/usr/bin/env bash
# Builds the program and the core and front-end tests with clang and ThreadSanitizer in build-tsan/ (or
# $ORV_TSAN_BUILD_DIR), runs both test programs and the long driver scripts of tests/tsan/ (rapid
# paging, language switches while pictures decode, quitting during decodes), then reads every report
# (scripts/tsan_reports.py). It fails on a test failure and on any report with the project's own code on
# both sides (for a data race: both accesses; for other kinds: the one stack). Reports with a side inside
# Qt, which is not built with ThreadSanitizer and whose own locks it cannot see, are counted, not failed;
# tests/tsan/suppressions.txt silences those whose top frame is inside Qt. The reports stay in
# build-tsan/tsan-run/. ORV_BUILD_JOBS limits the compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_TSAN_BUILD_DIR:-$root/build-tsan}
jobs=${ORV_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}

"$root/scripts/install-deps.sh"
# ORV_CMAKE_ARGS: further cache settings for a new build directory, as words.
extra=()
read -r -a extra <<<"${ORV_CMAKE_ARGS:-}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Optimised a little with line tables only: ThreadSanitizer slows the tests five to fifteen times, and
  # -O1 wins back much of it while keeping the stacks readable.
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_CXX_FLAGS=-fsanitize=thread" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DORV_BUILD_BENCH=OFF -DORV_BUILD_TOOLS=OFF \
    "${extra[@]}"
fi
cmake --build "$build" --parallel "$jobs" --target orv orv_core_tests orv_ui_tests

# The reports and the outputs stay in the build directory for a look after a failure.
work="$build/tsan-run"
logs="$work/logs"
rm -rf "$work"
mkdir -p "$logs"
# Every process writes its reports to a file of its own (the program started by the tests too); none
# ends a process, so that one run sees them all.
export TSAN_OPTIONS="halt_on_error=0:exitcode=0:second_deadlock_stack=1:history_size=4:log_path=$logs/tsan:suppressions=$root/tests/tsan/suppressions.txt${ORV_TSAN_OPTIONS:+:$ORV_TSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen

status=0
# The tests that start the program as a child process are left out: with the ThreadSanitizer of LLVM 14
# the child of QProcess's clone() dies of a failed check in the runtime ("!thr->slot" in ForkAfter). The
# program itself runs below, on the driver scripts.
spawning='Broken/*:BadInstallation.*:Driver.*:CopyrightFade.ProgramCloses*:FullDisk.*:FileSizeLimit.*'
spawning+=':StaleTemporarySettingsFile.*:ChangingRecordFiles.*:OutsideLinksInTheProgram.*'
spawning+=':OwnFonts.*:EveryClass/ShippedScreen.*:PictureSafety.FiveHugeProgressiveThumbnailsStayWithinTheMemoryBudget'
# The window test that resizes the window up to a 4K monitor's size is left out too: its backing stores
# are mappings so large that the runtime, after a shard's earlier tests, fails to map their shadow
# ("ThreadSanitizer failed to allocate"); it runs on the interface thread alone.
spawning+=':WindowFrame.ResizedWindowScalesTheScreenUniformlyAndClicksFollow'
# A test program passes when gtest says so: a check failed inside the runtime ends it quietly.
passed() { grep -q '^\[  PASSED  \]' "$1" && ! grep -q -e '^\[  FAILED  \]' -e 'ThreadSanitizer: CHECK failed' "$1"; }
# The two test programs side by side, the front-end tests in sixteen shards, as many at once as the
# machine has cores (six at most): ThreadSanitizer (LLVM 14) fails to map its memory once one process has made many
# threads (each front end starts its pools of picture decoders), and a shard makes few enough.
# At most six processes at once: each holds gigabytes of the runtime's own memory.
tsanJobs=$((jobs < 6 ? jobs : 6))
runs=()
"$build/tests/orv_core_tests" --gtest_brief=1 >"$work/core.log" 2>&1 &
runs+=("core:$!")
shards=16
for shard in $(seq 0 $((shards - 1))); do
  while [ "$(jobs -rp | wc -l)" -ge "$tsanJobs" ]; do
    wait -n || true
  done
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard "$build/tests/orv_ui_tests" --gtest_brief=1 \
    --gtest_filter="-$spawning" >"$work/ui-$shard.log" 2>&1 &
  runs+=("ui-$shard:$!")
done
# A run is judged by its log: one already waited for above has no exit status left to wait for. A shard
# whose process the runtime itself ended, failing to map its own memory ("failed to allocate", a fault of
# ThreadSanitizer in LLVM 14 that comes and goes with where the kernel puts a process's mappings), runs
# once more; a test failure or a report never does.
runtimeFailed() { grep -qs 'ThreadSanitizer failed to allocate' "$logs/tsan.$1"; }
for run in "${runs[@]}"; do
  name=${run%%:*}
  pid=${run#*:}
  wait "$pid" 2>/dev/null || true
  if ! passed "$work/$name.log" && [ "${name#ui-}" != "$name" ] && runtimeFailed "$pid"; then
    echo "the $name tests: the ThreadSanitizer runtime failed to map its memory; running them again" >&2
    mv "$logs/tsan.$pid" "$work/$name.runtime-failure.log"
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=${name#ui-} "$build/tests/orv_ui_tests" --gtest_brief=1 \
      --gtest_filter="-$spawning" >"$work/$name.log" 2>&1 || true
  fi
  if ! passed "$work/$name.log"; then
    tail -n 40 "$work/$name.log" >&2
    echo "error: the $name tests failed under ThreadSanitizer" >&2
    status=1
  fi
done

# The long driver scripts, each run several times, on the shipped content.
for script in "$root"/tests/tsan/*.script; do
  name=$(basename "$script" .script)
  for run in 1 2 3; do
    storage="$work/storage-$name-$run"
    mkdir -p "$storage"
    if ! "$build/src/orv" --device 1280x800@160 --lang en --storage "$storage" --content "$root/content" \
      --script "$script" >"$work/$name-$run.out" 2>"$work/$name-$run.err" ||
      grep -q 'ThreadSanitizer: CHECK failed' "$work/$name-$run.err"; then
      cat "$work/$name-$run.err" >&2
      echo "error: driver script $name failed under ThreadSanitizer" >&2
      status=1
    fi
  done
done

# The reports: those with the project's code on both sides fail the run.
shopt -s nullglob
reports=("$logs"/tsan*)
shopt -u nullglob
"$root/scripts/tsan_reports.py" "$root" "${reports[@]}" || status=1
if [ "$status" -ne 0 ]; then
  echo "error: ThreadSanitizer run failed" >&2
  exit 1
fi
echo "ThreadSanitizer build: the tests and the driver scripts clean"
