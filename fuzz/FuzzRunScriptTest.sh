#!/usr/bin/env bash
# scripts/fuzz-run with a stand-in entry that makes its device root as the entries do and
# then ends as a run with a finding does (killed, no clean-up of its own): two runs of the
# entry keep two logs, and no run leaves a folder behind.
#   FuzzRunScriptTest.sh <scripts/fuzz-run> <work folder>
set -u
script="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/build/fuzz" "$work/shm"
: >"$work/build/CMakeCache.txt"
cat >"$work/build/fuzz/stub_fuzz" <<'STUB'
#!/usr/bin/env bash
base="${QELMO_FUZZ_TMP:-$STUB_SHM}"
mktemp -d "$base/qelmo-fuzz-XXXXXX" >/dev/null
echo "INITED cov: 3 ft: 3"
echo "stat::number_of_executed_units: 5"
kill -9 $$
STUB
chmod +x "$work/build/fuzz/stub_fuzz"

failed=0
for run in 1 2; do
  FUZZ_BUILD_DIR="$work/build" FUZZ_TMPDIR="$work/shm" STUB_SHM="$work/shm" FUZZ_BUILD=0 FUZZ_SECONDS=1 \
    FUZZ_ENTRIES=stub bash "$script" >"$work/summary-$run.txt" 2>&1 || {
    echo "run $run failed:"
    cat "$work/summary-$run.txt"
    failed=1
  }
done
logs="$(ls "$work/build/logs" | grep -c '^stub-.*\.log$')"
if [ "$logs" != 2 ]; then
  echo "expected a log for each of the 2 runs, found $logs: $(ls "$work/build/logs")"
  failed=1
fi
left="$(ls -A "$work/shm")"
if [ -n "$left" ]; then
  echo "the runs left folders behind: $left"
  failed=1
fi
if ! grep -q '^stub  *5 ' "$work/summary-1.txt"; then
  echo "the summary does not read the run's own log:"
  cat "$work/summary-1.txt"
  failed=1
fi
exit $failed
