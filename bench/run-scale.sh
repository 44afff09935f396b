#!/usr/bin/env bash
# The import near the machine's limit: at 100,000, 1,000,000 and 10,000,000
# records of a generated 3TA5 file, times `ta5-import --device 3TA5 --format
# summary` against `wc -l`, `cat` and minimal-import (the do-nothing host of
# bench/MinimalHost.h importing the same file through the plug-in), in
# interleaved rounds (one run of each per round, the minimum and the median
# of ROUNDS rounds), and the peak resident memory of the summary and of
# minimal-import as a multiple of the file's size. With BASE_BIN naming the
# bin folder of another release build (one of an earlier commit, say), its
# summary is timed in the same rounds. Figures, not a test: the targets are
# printed beside them and the script exits 0 whatever they are.
#
# Environment: ROUNDS (default 7), SIZES (default "100000 1000000 10000000"),
# BIN=folder to measure another build instead of building the release preset,
# BASE_BIN as above.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh

rounds=${ROUNDS:-7}
sizes=${SIZES:-100000 1000000 10000000}
bin=$(measured_bin)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A commands=(
    [wc]="wc -l"
    [cat]="cat"
    [minimal]="$bin/minimal-import 3TA5"
    [summary]="$bin/ta5-import --device 3TA5 --format summary"
)
names=(wc cat minimal summary)
if [[ -n ${BASE_BIN:-} ]]; then
    commands[base]="$BASE_BIN/ta5-import --device 3TA5 --format summary"
    names+=(base)
fi

declare -A median_at
printf '%-10s %7s %-9s %9s %9s %9s %9s %9s %10s\n' records MB command "min s" "median s" "x wc -l" "x cat" \
    "x minimal" "peak/file"
for size in $sizes; do
    file="$work/records-$size.txt"
    "$bin/make-data" "$size" "$file"
    bytes=$(stat -c %s "$file")
    declare -A samples=()
    for name in "${names[@]}"; do
        ${commands[$name]} "$file" >/dev/null # warms the page cache
    done
    for ((round = 0; round < rounds; round++)); do
        for name in "${names[@]}"; do
            samples[$name]+="$(run_nanoseconds ${commands[$name]} "$file") "
        done
    done
    declare -A median=() low=()
    for name in "${names[@]}"; do
        read -r low[$name] median[$name] < <(tr ' ' '\n' <<<"${samples[$name]}" | grep . | min_and_median)
    done
    for name in "${names[@]}"; do
        peak=""
        if [[ $name == summary || $name == minimal || $name == base ]]; then
            peak=$(awk -v r="$(peak_rss_bytes ${commands[$name]} "$file")" -v b="$bytes" 'BEGIN { printf "%.3f", r / b }')
        fi
        awk -v n="$size" -v b="$bytes" -v c="$name" -v lo="${low[$name]}" -v m="${median[$name]}" \
            -v w="${median[wc]}" -v k="${median[cat]}" -v x="${median[minimal]}" -v p="$peak" \
            'BEGIN { printf "%-10d %7.1f %-9s %9.4f %9.4f %9.2f %9.2f %9.2f %10s\n", n, b / 1e6, c, lo, m, m / w, m / k,
                     m / x, p }'
    done
    median_at[$size]=${median[summary]}
    if [[ $size == 1000000 ]]; then
        echo "  summary within 12 x wc -l: $(met "$(awk -v s="${median[summary]}" -v w="${median[wc]}" 'BEGIN { print s / w }')" '<=' 12)"
        echo "  minimal-import within 6 x wc -l: $(met "$(awk -v s="${median[minimal]}" -v w="${median[wc]}" 'BEGIN { print s / w }')" '<=' 6)"
        if [[ -n ${BASE_BIN:-} ]]; then
            echo "  summary no slower than BASE_BIN's: $(met "${median[summary]}" '<=' "${median[base]}")"
        fi
    fi
    rm -f "$file"
done
if [[ -n ${median_at[1000000]:-} && -n ${median_at[10000000]:-} ]]; then
    ratio=$(awk -v l="${median_at[10000000]}" -v s="${median_at[1000000]}" 'BEGIN { print l / s }')
    echo "10,000,000 records in $ratio x the time of 1,000,000: within 10.5 x: $(met "$ratio" '<=' 10.5)"
fi
