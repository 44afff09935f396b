#!/usr/bin/env bash
# The Windows build under Wine against the native one: builds the release and
# windows presets, writes a generated 3TA5 file of RECORDS records (1,000,000
# by default) and times `ta5-import --device 3TA5 --format summary` of both
# builds on it in interleaved rounds (one run of each per round; the minimum
# and the median of ROUNDS rounds), and the do-nothing host's minimal-import
# of the native build beside them. Figures, not a test: the target is printed
# beside them and the script exits 0 whatever they are.
#
# Environment: RECORDS, ROUNDS (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh

records=${RECORDS:-1000000}
rounds=${ROUNDS:-7}
cmake --preset release -DTA5_BUILD_BENCHMARKS=ON >/dev/null
cmake --build --preset release >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
bin=build/release/bin
wine_run=(bash tests/windows/wine-run.sh)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/records.txt"
"$bin/make-data" "$records" "$file"
windows_file=$("${wine_run[@]}" winepath -w "$file" | tr -d '\r')

native=("$bin/ta5-import" --device 3TA5 --format summary "$file")
wine=("${wine_run[@]}" build/windows/bin/ta5-import.exe --device 3TA5 --format summary "$windows_file")
# The summaries name the file as each was given it.
if [[ $("${native[@]}" | sed 's/^.*records\.txt//') != $("${wine[@]}" | tr -d '\r' | sed 's/^.*records\.txt//') ]]; then
    echo "run-wine: the two builds disagree on the summary" >&2
    exit 1
fi
# The Wine server started by the runs above stays up between the rounds
# (it waits 3 s for the next program), so no round pays for its start.
native_samples="" wine_samples=""
for ((round = 0; round < rounds; round++)); do
    native_samples+="$(run_nanoseconds "${native[@]}") "
    wine_samples+="$(run_nanoseconds "${wine[@]}") "
done
read -r native_min native_median < <(tr ' ' '\n' <<<"$native_samples" | grep . | min_and_median)
read -r wine_min wine_median < <(tr ' ' '\n' <<<"$wine_samples" | grep . | min_and_median)
ratio=$(awk -v w="$wine_median" -v n="$native_median" 'BEGIN { print w / n }')
printf '%-32s %9s %9s\n' "$records records, $rounds rounds" "min s" "median s"
printf '%-32s %9.4f %9.4f\n' "native summary" "$native_min" "$native_median"
printf '%-32s %9.4f %9.4f\n' "Wine summary" "$wine_min" "$wine_median"
echo "Wine within 1.6 x native: $ratio x, $(met "$ratio" '<=' 1.6)"
