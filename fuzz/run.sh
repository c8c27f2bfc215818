#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a fixed number of runs on its seed files.
#   bash fuzz/run.sh BUILD_FOLDER [RUNS [more libFuzzer options...]]
# Seeds are folders or single files. New inputs go into BUILD_FOLDER/corpus/<target>/, findings into BUILD_FOLDER/findings/.
# Inputs that once showed a fault lie in fuzz/regressions/<target>/ and are run as seeds. The seeds of
# fuzz/seeds/ hold each kind of line a section may hold, as small files.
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
  [inputfile_fuzz]="$fixtures/inputfile fuzz/seeds/inputfile"
  [helplist_fuzz]="data/program"
  [locallanduse_fuzz]="fuzz/seeds/locallanduse"
  [rainfalldata_fuzz]="$fixtures/standard fuzz/seeds/rainfalldata"
  [damrainfall_fuzz]="$fixtures/psh $fixtures/sdh $fixtures/velocity/psh.tmp $fixtures/velocity/sdh.tmp"
  [standardlists_fuzz]="$fixtures/standard/Sylvanor $fixtures/identifier"
  [reach_fuzz]="$fixtures/reach fuzz/seeds/reach"
  [globaloutput_fuzz]="$fixtures/options fuzz/seeds/globaloutput"
  [verification_fuzz]="$fixtures/options fuzz/seeds/verification"
  [identifier_fuzz]="$fixtures/inputfile/mixed.split fuzz/seeds/identifier"
  [crosssection_fuzz]="$fixtures/xsect $fixtures/lists/~Xsect.tmp fuzz/seeds/crosssection"
  [structure_fuzz]="$fixtures/struct $fixtures/lists/~Struct.tmp fuzz/seeds/structure"
  [raindist_fuzz]="$fixtures/raindist $fixtures/identifier/douglas_raindist.expected.tmp fuzz/seeds/raindist"
  [storm_fuzz]="$fixtures/storm $fixtures/lists/~Storm.tmp fuzz/seeds/storm"
  [inphyd_fuzz]="$fixtures/hydro $fixtures/lists/~InpHyd.tmp fuzz/seeds/inphyd"
  [dimhyd_fuzz]="$fixtures/hydro fuzz/seeds/dimhyd"
  [subarea_fuzz]="$fixtures/subarea $fixtures/lists/~SubArea.tmp fuzz/seeds/subarea"
  [psh_fuzz]="$fixtures/psh $fixtures/velocity/psh.tmp fuzz/seeds/psh"
  [sdh_fuzz]="$fixtures/sdh $fixtures/velocity/sdh.tmp fuzz/seeds/sdh"
  [climaticindex_fuzz]="$fixtures/psh/stations.txt data/program/Korvel_CI.txt"
  [localsoil_fuzz]="$fixtures/localdata"
  [outfile_fuzz]="$fixtures/output $fixtures/runner"
  [network_fuzz]="$fixtures/schematic/dozen.inp $fixtures/schematic/splitflows.inp $fixtures/schematic/repeated_sections.inp $fixtures/schematic/tree_reaches_first.inp $fixtures/schematic/unplaced.inp $fixtures/inputfile/mixed.inp"
)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# The targets' workspaces (every file they write and read) in memory where the machine has it.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
status=0
for target in ${FUZZ_TARGETS:-$(printf '%s\n' "${!seeds[@]}" | sort)}; do
  [ -d "fuzz/regressions/$target" ] && seeds[$target]+=" fuzz/regressions/$target"
  program="$build/fuzz/$target"
  [ -x "$program" ] || { echo "missing fuzz target $program"; exit 1; }
  mkdir -p "$build/corpus/$target"
  # libFuzzer takes folders only: seed files are gathered into a folder of their own.
  dirs=()
  rm -rf "$build/seeds/$target" && mkdir -p "$build/seeds/$target"
  # shellcheck disable=SC2086
  for seed in ${seeds[$target]}; do
    if [ -f "$seed" ]; then cp "$seed" "$build/seeds/$target/"; else dirs+=("$seed"); fi
  done
  start=$SECONDS
  if "$program" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -artifact_prefix="$build/findings/$target-" "$@" \
      "$build/corpus/$target" "$build/seeds/$target" "${dirs[@]}" >"$build/findings/$target.log" 2>&1; then
    done_line=$(grep -E '^Done [0-9]+ runs' "$build/findings/$target.log" | tail -n 1)
    # Inputs whose kept-text check ran out of field trials are said, not passed over in silence.
    past=$(grep -ac '^kept text: past the budget' "$build/findings/$target.log" || true)
    note=""
    [ "${past:-0}" -gt 0 ] && note=", $past inputs past the kept-text trial budget (see the log)"
    echo "$target: ${done_line:-done}, $((SECONDS - start)) s$note"
  else
    echo "$target: FAILED (see $build/findings/$target.log)"
    tail -n 30 "$build/findings/$target.log"
    status=1
  fi
done
exit $status
