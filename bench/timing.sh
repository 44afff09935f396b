# Shell functions shared by the end-to-end benchmark scripts; sourced.

# The bin folder whose programs are measured: BIN, or that of the release
# preset, built with the benchmarks.
measured_bin() {
    if [[ -z ${BIN:-} ]]; then
        cmake --preset release -DTA5_BUILD_BENCHMARKS=ON >/dev/null
        cmake --build --preset release >/dev/null
    fi
    echo "${BIN:-build/release/bin}"
}

# Peak resident memory of one run of a command, in bytes.
peak_rss_bytes() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 * 1024 }'
}

# Says whether a figure meets its target: met "value >= target" or "value <= target".
met() {
    awk -v v="$1" -v t="$3" -v op="$2" 'BEGIN { ok = op == ">=" ? v >= t : v <= t; print ok ? "met" : "MISSED" }'
}

# The wall time of one run of a command, in nanoseconds, its output discarded.
run_nanoseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}

# The minimum and the median of the nanosecond figures on standard input, in
# seconds: "min median".
min_and_median() {
    sort -n | awk '{ t[NR] = $1 } END { printf "%.4f %.4f\n", t[1] / 1e9, t[int((NR + 1) / 2)] / 1e9 }'
}
