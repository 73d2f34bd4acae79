#!/bin/sh
# Builds the libFuzzer target of the scanner and parser with clang in its own
# build folder and fuzzes it for a bounded time.
#
#   run_fuzzer.sh SOURCE_DIR BUILD_DIR SECONDS
#
# SOURCE_DIR is the checkout, BUILD_DIR the sub-build's folder (made when
# absent, reused after), SECONDS the fuzzing time. The fuzzer starts from
# fuzz/seeds and from the conformity corpus when it is found ($VEDO_CORPUS,
# the corpus folder or the folder holding it as acats-dev, else
# ../shared/corpus/acats-dev beside the checkout); what it adds is kept in
# BUILD_DIR/corpus, crash inputs in BUILD_DIR/artifacts.
#
# The compiler is $VEDO_CLANGXX, else clang++ from PATH. Status 77 (skipped)
# when there is no clang++; 1 when the sub-build fails, when clang++ has no
# libFuzzer runtime ($VEDO_LIBFUZZER = no-libfuzzer, found at configure
# time) or when the fuzzer finds a crash; 0 otherwise.
set -u

if [ $# -ne 3 ]; then
  echo "usage: run_fuzzer.sh SOURCE_DIR BUILD_DIR SECONDS" >&2
  exit 2
fi
src=$1
build=$2
seconds=$3
jobs=${VEDO_FUZZ_BUILD_JOBS:-2}

cxx=${VEDO_CLANGXX:-}
if [ -z "$cxx" ]; then
  cxx=$(command -v clang++ || true)
fi
if [ -z "$cxx" ] || [ ! -x "$cxx" ]; then
  echo "clang++ not found: the libFuzzer run is skipped (install clang)"
  exit 77
fi
if [ "${VEDO_LIBFUZZER:-}" = "no-libfuzzer" ]; then
  echo "$cxx cannot link a libFuzzer program: its fuzzer runtime is missing" >&2
  exit 1
fi

echo "== building the fuzz target with $cxx in $build"
start=$(date +%s)
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= \
  -DVEDO_FUZZ=ON -DBUILD_TESTING=OFF >"$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target par_fuzzer -j "$jobs" || exit 1
echo "== sub-build took $(($(date +%s) - start)) s"

corpus=
for candidate in ${VEDO_CORPUS:+"$VEDO_CORPUS/acats-dev" "$VEDO_CORPUS"} \
  "$src/../shared/corpus/acats-dev"; do
  if [ -d "$candidate/tests" ]; then
    corpus=$candidate
    break
  fi
done
set -- "$src/fuzz/seeds"
if [ -n "$corpus" ]; then
  set -- "$@" "$corpus/tests"
  [ -d "$corpus/support" ] && set -- "$@" "$corpus/support"
else
  echo "== no conformity corpus: seeds only"
fi

mkdir -p "$build/corpus" "$build/artifacts"
echo "== fuzzing for $seconds s"
# The front end's tables live for the whole run and are never freed, so
# leak reports say nothing: they are off.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
  "$build/fuzz/par_fuzzer" "$build/corpus" "$@" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1
status=$?
if [ $status -ne 0 ]; then
  echo "== the fuzzer failed (status $status); crash inputs are in $build/artifacts:" >&2
  ls -l "$build/artifacts" >&2
  exit 1
fi
echo "== no crash"
