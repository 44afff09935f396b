#!/usr/bin/env bash
# End-to-end benchmark of ta5-import on generated 3TA5 files.
#
# Builds the release preset with the benchmarks, writes a file of RECORDS
# records (1,000,000 by default) with make-data, and times, RUNS times each
# (median), `wc -l` and `ta5-import --device 3TA5 --format
# summary|table|csv|json|trace` on it, output to /dev/null. Prints records and
# megabytes per second, the time as a multiple of wc -l's and of the
# summary's, and the peak resident memory (/usr/bin/time -v) as a multiple of
# the file's size; then the summary with the instrument detected (--device
# auto) against the one named. Then times the summary on a file ten times as
# large, to show that the cost grows linearly. Figures, not a test: the
# targets are printed beside them and the script exits 0 whatever they are.
#
# Environment: RECORDS (default 1000000), RUNS (default 5), SKIP_LINEARITY=1
# to leave out the large file, BIN=folder to measure the ta5-import and
# make-data of another build (one made before a change, say) instead of
# building the release preset.
set -euo pipefail
cd "$(dirname "$0")/.."

records=${RECORDS:-1000000}
runs=${RUNS:-5}
source bench/timing.sh

bin=$(measured_bin)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The median wall time of RUNS runs of a command, in seconds, its output
# discarded; one run beforehand warms the page cache.
median_seconds() {
    "$@" >/dev/null
    for ((i = 0; i < runs; i++)); do
        run_nanoseconds "$@"
    done | min_and_median | awk '{ print $2 }'
}

write_file() {
    local count=$1 path=$2 start end
    start=$(date +%s%N)
    "$bin/make-data" "$count" "$path"
    end=$(date +%s%N)
    awk -v n="$count" -v b="$(stat -c %s "$path")" -v t="$(((end - start) / 1000000))" \
        'BEGIN { printf "make-data: %d records, %.1f MB, written in %.2f s\n", n, b / 1e6, t / 1000 }'
}

file="$work/records.txt"
write_file "$records" "$file"
bytes=$(stat -c %s "$file")
summary=$("$bin/ta5-import" --device 3TA5 --format summary "$file")
if [[ $summary != *"records $records,"* ]]; then
    echo "ta5-import did not read $records records: $summary" >&2
    exit 1
fi

wc_time=$(median_seconds wc -l "$file")
printf '\n%-30s %9s %14s %10s %10s %10s %12s\n' "median of $runs runs" "seconds" "records/s" "MB/s" "x wc -l" \
    "x summary" "peak RSS"
printf '%-30s %9s\n' "wc -l" "$wc_time"

declare -A rate ratio memory by_summary
for format in summary table csv json trace; do
    seconds=$(median_seconds "$bin/ta5-import" --device 3TA5 --format "$format" "$file")
    rss=$(peak_rss_bytes "$bin/ta5-import" --device 3TA5 --format "$format" "$file")
    [[ $format == summary ]] && summary_time=$seconds
    rate[$format]=$(awk -v s="$seconds" -v n="$records" 'BEGIN { print n / s }')
    ratio[$format]=$(awk -v s="$seconds" -v w="$wc_time" 'BEGIN { print s / w }')
    memory[$format]=$(awk -v r="$rss" -v b="$bytes" 'BEGIN { print r / b }')
    by_summary[$format]=$(awk -v s="$seconds" -v m="$summary_time" 'BEGIN { print s / m }')
    awk -v f="ta5-import --format $format" -v s="$seconds" -v n="$records" -v b="$bytes" -v w="$wc_time" -v r="$rss" \
        -v m="$summary_time" 'BEGIN { printf "%-30s %9.4f %14.0f %10.1f %10.1f %10.2f %6.0f MB = %.2f x file\n",
                                     f, s, n / s, b / s / 1e6, s / w, s / m, r / 1e6, r / b }'
done
auto_time=$(median_seconds "$bin/ta5-import" --device auto --format summary "$file")
auto_ratio=$(awk -v a="$auto_time" -v s="$summary_time" 'BEGIN { print a / s }')
awk -v a="$auto_time" -v r="$auto_ratio" 'BEGIN { printf "%-30s %9.4f = %.3f x --device 3TA5\n", "--device auto --format summary", a, r }'

echo
echo "targets:"
echo "  summary >= 2,000,000 records/s: $(met "${rate[summary]}" '>=' 2000000)"
echo "  summary within 20 x wc -l: $(met "${ratio[summary]}" '<=' 20)"
echo "  csv and trace >= 1,000,000 records/s: $(met "${rate[csv]}" '>=' 1000000), $(met "${rate[trace]}" '>=' 1000000)"
for format in table csv json; do
    echo "  $format within 2 x the summary's time: $(met "${by_summary[$format]}" '<=' 2)"
done
for format in summary table csv json trace; do
    echo "  peak RSS of $format <= 1.5 x file size: $(met "${memory[$format]}" '<=' 1.5)"
done
echo "  --device auto within 1.05 x the named instrument's time: $(met "$auto_ratio" '<=' 1.05)"

if [[ ${SKIP_LINEARITY:-0} != 1 ]]; then
    large="$work/records-10x.txt"
    rm -f "$file"
    echo
    write_file $((records * 10)) "$large"
    large_time=$(median_seconds "$bin/ta5-import" --device 3TA5 --format summary "$large")
    awk -v l="$large_time" -v s="$summary_time" -v n="$((records * 10))" \
        'BEGIN { printf "linearity: ta5-import --format summary on %d records: %.4f s = %.2f x the time of a tenth of them\n", n, l, l / s }'
    echo "  10 x the records in <= 11 x the time: $(met "$(awk -v l="$large_time" -v s="$summary_time" 'BEGIN { print l / s }')" '<=' 11)"
fi
