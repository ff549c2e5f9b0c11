#!/usr/bin/env bash
# Builds the whole tree with clang, AddressSanitizer and UndefinedBehaviorSanitizer (the fuzz targets as
# libFuzzer programs) in build-sanitize/ (or $ORV_SANITIZE_BUILD_DIR), runs every test there, then each
# fuzz target for ORV_FUZZ_SECONDS seconds (default 10) from a copy of its seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_SANITIZE_BUILD_DIR:-$root/build-sanitize}
seconds=${ORV_FUZZ_SECONDS:-10}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/install-deps.sh"
# ORV_CMAKE_ARGS: further cache settings for a new build directory, as words.
extra=()
read -r -a extra <<<"${ORV_CMAKE_ARGS:-}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Unoptimised with line tables only: half the build time of an optimised build, and the tests run
  # quickly either way. Fuzzing for long is better done in an optimised build (tests/fuzz/README.md).
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DORV_BUILD_FUZZ=ON -DORV_BUILD_BENCH=OFF "${extra[@]}"
fi
# ORV_SANITIZE_SCOPE=core (a quick look on a small machine) builds and runs only the core tests and the fuzz
# targets' corpora; the default is every test.
scope=${ORV_SANITIZE_SCOPE:-all}
if [ "$scope" = core ]; then
  cmake --build "$build" --parallel "$jobs" --target orv_core_tests fuzz_term_match fuzz_text_fields \
    fuzz_application fuzz_text_display fuzz_keyword_lists fuzz_settings_file fuzz_picture_header \
    fuzz_record_scan fuzz_search_query
else
  cmake --build "$build" --parallel "$jobs"
fi

# Any report ends the program with a failure; leaks are reported too, and only the leaks inside libraries
# that tests/sanitize/lsan_suppressions.txt names, with its reasons, are suppressed.
# intercept_tls_get_addr=0 works around a fault of the sanitizer runtime (LLVM up to 16, google/sanitizers
# issue 1322): its __tls_get_addr interceptor takes a dynamic TLS block that happens to start 16 bytes
# into a page for one with the header glibc 2.18 put before such blocks, reads the two words before it as
# the block's bounds, and LeakSanitizer's tracer then faults at exit scanning that bogus range ("Tracer
# caught signal 11"). The Qt plugins, loaded with dlopen, have such blocks. Without the interception the
# dynamic TLS blocks are not scanned as roots, which can only add a leak report, never hide one.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitize/lsan_suppressions.txt:print_suppressions=0}
cd "$build"
if [ "$scope" = core ]; then
  ./tests/orv_core_tests --gtest_brief=1
  for target in term_match text_fields application text_display keyword_lists settings_file picture_header \
    record_scan; do
    "./tests/fuzz/fuzz_$target" -runs=0 "$root/tests/fuzz/corpus/$target"
  done
else
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in $(find "$build/tests/fuzz" -maxdepth 1 -name "fuzz_*" -type f -executable | sort); do
  name=$(basename "$target")
  corpus="$root/tests/fuzz/corpus/${name#fuzz_}"
  mkdir -p "$work/$name"
  cp "$corpus"/* "$work/$name/"
  echo "fuzzing $name for ${seconds} s"
  # Short allocation stacks: the whole-application target allocates much, and a finding is rerun anyway.
  status=0
  ASAN_OPTIONS="$ASAN_OPTIONS:malloc_context_size=2" "$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/$name" >"$work/$name.log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units" "$work/$name.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/$name.log" >&2
    for f in "$work/$name"-*; do
      [ -e "$f" ] && echo "failing input $(basename "$f") (base64): $(base64 -w0 "$f")" >&2
    done
    echo "error: $name found a failing input" >&2
    exit 1
  fi
done
echo "sanitizer build: every test and every fuzz target clean"
