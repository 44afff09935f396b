#!/usr/bin/env bash
# The Windows build under Wine against the native one: builds the release and
# windows presets, writes a generated 3TA5 file of RECORDS records (1,000,000
# by default) and times `ta5-import --device 3TA5 --format summary` of both
# builds on it in interleaved rounds (one run of each per round; the minimum
# and the median of ROUNDS rounds). Each round also times `--version` of both,
# which loads the program and the system's DLLs and imports nothing: the
# start-up that every run pays, which under Wine is the Wine server's and the
# builtin DLLs' and not the plug-in's. With BASE_WINDOWS_BIN naming the bin
# folder of another Windows build, its summary is timed in the same rounds.
# Figures, not a test: the target is printed beside them and the script exits
# 0 whatever they are.
#
# Environment: RECORDS, ROUNDS (default 7), BASE_WINDOWS_BIN.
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
# The summaries name the file as each was given it, and wrap where that name
# puts the line's end: compared as one line, from the name on.
summary_after_name() {
    "$@" | tr -d '\r' | tr -s ' \n' ' ' | sed 's/^.*records\.txt//'
}
if [[ $(summary_after_name "${native[@]}") != $(summary_after_name "${wine[@]}") ]]; then
    echo "run-wine: the two builds disagree on the summary" >&2
    exit 1
fi
# The Wine server is held up through the rounds, so that no round pays for
# starting it and its services again (see tests/windows/wine-run.sh).
"${wine_run[@]}" --hold-server
trap '"${wine_run[@]}" --release-server || true; rm -rf "$work"' EXIT
declare -A commands=(
    [native]="${native[*]}"
    [wine]="${wine[*]}"
    [native_start]="$bin/ta5-import --version"
    [wine_start]="${wine_run[*]} build/windows/bin/ta5-import.exe --version"
)
labels=(native wine native_start wine_start)
if [[ -n ${BASE_WINDOWS_BIN:-} ]]; then
    commands[wine_base]="${wine_run[*]} $BASE_WINDOWS_BIN/ta5-import.exe --device 3TA5 --format summary $windows_file"
    labels+=(wine_base)
fi
declare -A samples min median
for ((round = 0; round < rounds; round++)); do
    for label in "${labels[@]}"; do
        # shellcheck disable=SC2086 # each command is words without spaces in them
        samples[$label]+="$(run_nanoseconds ${commands[$label]}) "
    done
done
for label in "${labels[@]}"; do
    read -r "min[$label]" "median[$label]" < <(tr ' ' '\n' <<<"${samples[$label]}" | grep . | min_and_median)
done
ratio=$(awk -v w="${median[wine]}" -v n="${median[native]}" 'BEGIN { print w / n }')
# The import alone: each summary less its own build's start-up.
import_ratio=$(awk -v w="${median[wine]}" -v ws="${median[wine_start]}" -v n="${median[native]}" \
    -v ns="${median[native_start]}" 'BEGIN { print (w - ws) / (n - ns) }')
printf '%-32s %9s %9s\n' "$records records, $rounds rounds" "min s" "median s"
declare -A names=([native]="native summary" [wine]="Wine summary" [native_start]="native --version"
    [wine_start]="Wine --version" [wine_base]="Wine summary, BASE_WINDOWS_BIN")
for label in "${labels[@]}"; do
    printf '%-32s %9.4f %9.4f\n' "${names[$label]}" "${min[$label]}" "${median[$label]}"
done
echo "Wine within 1.6 x native: $ratio x, $(met "$ratio" '<=' 1.6)"
echo "the import alone, less each build's --version: $import_ratio x"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
