#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a fixed number of runs on its seed files.
#   bash fuzz/run.sh BUILD_FOLDER [RUNS [more libFuzzer options...]]
# New inputs go into BUILD_FOLDER/corpus/<target>/, findings into BUILD_FOLDER/findings/.
# Inputs that once showed a fault lie in fuzz/regressions/<target>/ and are run as seeds.
# FUZZ_TARGETS (names, blank-separated) limits the run to those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
runs=${2:-20000}
shift $(( $# < 2 ? $# : 2 ))
fixtures=tests/fixtures
declare -A seeds=(
  [sectora_fuzz]="$fixtures/converters/sectora"
  [pluvora_sm_fuzz]="$fixtures/converters/pluvora"
  [pluvora_ns_fuzz]="$fixtures/converters/pluvora"
  [inputfile_fuzz]="$fixtures/inputfile"
  [helplist_fuzz]="data/program"
  [locallanduse_fuzz]="fuzz/seeds/locallanduse"
  [rainfalldata_fuzz]="$fixtures/standard"
  [standardlists_fuzz]="$fixtures/standard/Sylvanor $fixtures/identifier"
  [reach_fuzz]="$fixtures/reach"
  [globaloutput_fuzz]="$fixtures/options"
  [verification_fuzz]="$fixtures/options"
  [identifier_fuzz]="$fixtures/inputfile/mixed.split"
)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
status=0
for target in ${FUZZ_TARGETS:-$(printf '%s\n' "${!seeds[@]}" | sort)}; do
  [ -d "fuzz/regressions/$target" ] && seeds[$target]+=" fuzz/regressions/$target"
  program="$build/fuzz/$target"
  [ -x "$program" ] || { echo "missing fuzz target $program"; exit 1; }
  mkdir -p "$build/corpus/$target"
  start=$SECONDS
  # shellcheck disable=SC2086
  if "$program" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -artifact_prefix="$build/findings/$target-" "$@" \
      "$build/corpus/$target" ${seeds[$target]} >"$build/findings/$target.log" 2>&1; then
    done_line=$(grep -E '^Done [0-9]+ runs' "$build/findings/$target.log" | tail -n 1)
    echo "$target: ${done_line:-done}, $((SECONDS - start)) s"
  else
    echo "$target: FAILED (see $build/findings/$target.log)"
    tail -n 30 "$build/findings/$target.log"
    status=1
  fi
done
exit $status
