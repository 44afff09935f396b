#!/usr/bin/env bash
# Builds the fuzz preset and runs each libFuzzer target for a bounded time,
# 30 seconds each unless told otherwise. Fails when a target finds a crash, a
# leak, undefined behaviour or a broken invariant; the input that did it is
# left in build/fuzz/artifacts/. The corpora grow in build/fuzz/corpus/ from
# run to run. Usage: fuzz/run.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
seeds=$out/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{import,parsers,converters} "$out"/artifacts "$out"/corpus/{import,parsers,converters}

# A data file as the instruments write it: code page 1251, CR LF line ends.
as_data_file() { sed 's/$/\r/' "$1" | iconv -f UTF-8 -t CP1251; }

# The records, straight to the parsers, and as data files for either
# instrument (the first byte less '0' is the device type).
for records in fuzz/seeds/*-records.txt; do
  name=$(basename "$records" .txt)
  cp "$records" "$seeds/parsers/$name"
  for device in 0 1; do
    { printf '%s' "$device"; as_data_file "$records"; } >"$seeds/import/$device-$name"
  done
done
# The example files, when there are any, read as either instrument.
for example in examples/*.txt examples/*.rsv; do
  [ -f "$example" ] || continue
  name=$(basename "$example")
  iconv -f CP1251 -t UTF-8 "$example" >"$seeds/parsers/$name"
  for device in 0 1; do
    { printf '%s' "$device"; cat "$example"; } >"$seeds/import/$device-$name"
  done
done
# Each word for each converter (the first byte modulo 4 picks it).
n=0
while IFS= read -r word; do
  for selector in 0 1 2 3; do
    printf '%s%s' "$selector" "$word" >"$seeds/converters/$selector-$n"
  done
  n=$((n + 1))
done <fuzz/seeds/words.txt

for target in import parsers converters; do
  log=$out/$target.log
  echo "fuzz_$target: $seconds s"
  if ! "$out/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
      "$out/corpus/$target" "$seeds/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target failed: see $log and $out/artifacts/" >&2
    exit 1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  inputs=$(find "$out/corpus/$target" -type f | wc -l)
  echo "fuzz_$target: $executions executions, corpus of $inputs inputs, no crash"
done
