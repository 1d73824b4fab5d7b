#!/usr/bin/env bash
# Whole-process start-up as a user meets it: the program against a bare Qt Widgets window of
# the same size and title with one label, started alternately under a private Xvfb with an
# empty home, each timed from exec to its window mapped and first drawn, with its peak memory.
#
#   bench/startup/run.sh [PAIRS]              (default 11 pairs)
#   bench/startup/run.sh --instructions       (each once under callgrind: instructions to first paint)
#   bench/startup/run.sh --generate [PAIRS]   (Generate: Return to the reading window drawn, against
#                                              an empty window of its size shown the same way)
#   bench/startup/run.sh [--generate] --against OTHER [PAIRS]
#                                             (this build against another build's program OTHER,
#                                              with the mean gain and its 95 % interval)
#   bench/startup/run.sh --handover [STARTS]  (a second start handing a saved reading over to the
#                                              running copy: exec to its end, default 21 starts)
#
# Installs what is missing, builds the release program and the two helpers in build/release,
# prints every pair and then the median ratios program / bare window. Instruction counts do not
# depend on the machine's load, so they show a change that wall-clock noise would hide. Everything
# runs on a session bus of its own, as on a desktop.
set -euo pipefail

arguments=("$@")
count=false
generate=false
handover=false
other=
while [ $# -gt 0 ]; do
    case $1 in
    --instructions) count=true ;;
    --generate) generate=true ;;
    --handover) handover=true ;;
    --against) other=$(readlink -f "$2") && shift ;;
    *) break ;;
    esac
    shift
done
pairs=${1:-11}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/release

if [ -z "${ORVALIN_BENCH_BUS:-}" ]; then
    "$root/tools/install-deps.sh" xvfb xauth libx11-dev libxdamage-dev libxtst-dev x11-utils \
        linux-perf dbus
    ! $count || "$root/tools/install-deps.sh" valgrind
    # Configured again whenever the timer is missing: a build folder made before the X headers
    # were installed (by the test or the package commands) has no target for it.
    if ! [ -f "$build/CMakeCache.txt" ]; then
        (cd "$root" && cmake --preset release -DORVALIN_BUILD_BENCH=ON >/dev/null)
    elif ! grep -q '^build bench/bench_firstpaint' "$build/build.ninja" 2>/dev/null; then
        cmake -S "$root" -B "$build" -DORVALIN_BUILD_BENCH=ON >/dev/null
    fi
    cmake --build "$build" --target kestra-orvalin bench_bare_window bench_firstpaint >/dev/null
    # A private session bus, as a desktop session has one.
    ORVALIN_BENCH_BUS=1 exec dbus-run-session -- "$0" "${arguments[@]}"
fi

program=$build/app/kestra-orvalin
bare=$build/bench/bench_bare_window
timer=$build/bench/bench_firstpaint
title="Kestra Orvalin v$("$program" --version | awk '{print $2}')"

# A private X server on a free display, and a home of its own, so neither a desktop session
# nor earlier runs' settings and locks take part.
work=$(mktemp -d)
# A desktop session's runtime folder is a memory file system (/run/user/ID); /dev/shm is one any
# user may write to. On a disk, the one-copy lock's flush to disk would be timed as well.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work" "$runtime"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"

# The first start writes the settings file and warms the file cache; neither is timed. It also
# tells the bare window the size to take.
# Each run is killed, which leaves its one-copy lock behind; a user's last run ended cleanly, so
# every start here begins with the program's folder empty as well.
run_program() {
    rm -rf "${XDG_RUNTIME_DIR:?}"/kestra-orvalin/*
    "$timer" "$@" "$title" "$program"
}
# The second of each pair: the bare window (the floor), or another build's program.
run_second() {
    if [ -n "$other" ]; then
        rm -rf "${XDG_RUNTIME_DIR:?}"/kestra-orvalin/*
        "$timer" "$@" "$title" "$other"
    elif $generate; then
        "$timer" "$@" "$title" "$bare" "$title" "$width" "$height" "$rw" "$rh"
    else
        "$timer" "$@" "$title" "$bare" "$title" "$width" "$height"
    fi
}
first=$(run_program)
read -r width height <<<"$(awk '{split($5, s, "x"); print s[1], s[2]}' <<<"$first")"
"$timer" "$title" "$bare" "$title" "$width" "$height" >/dev/null
[ -z "$other" ] || run_second >/dev/null

# Instructions to the first paint (and the idle moment after it), from callgrind's totals.
instructions() {
    local out=$work/callgrind.out
    rm -f "$out"
    "$timer" -g -s 1000 -t 120000 "$title" valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$@" >/dev/null 2>"$work/valgrind.log"
    awk '/^(summary|totals):/ { printf "%.1f M\n", $2 / 1e6; exit }' "$out"
}
if $count; then
    rm -rf "${XDG_RUNTIME_DIR:?}"/kestra-orvalin/*
    p=$(instructions "$program") b=$(instructions "$bare" "$title" "$width" "$height")
    echo "instructions to the first paint: program $p, bare window $b"
    exit 0
fi

# Sorts a[1..n] in place and returns its median.
median='
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }'
# The mean of paired differences with its 95 % interval (Student's t, by the Cornish-Fisher
# approximation, close enough from ten pairs on).
interval='
    function interval(d, n, what, unit,   i, m, v, t) {
        for (i = 1; i <= n; i++) m += d[i] / n
        for (i = 1; i <= n; i++) v += (d[i] - m) ^ 2 / (n - 1)
        t = 1.96 + (1.96 ^ 3 + 1.96) / (4 * (n - 1))
        printf "%s: %+.2f %s (95 %% interval %+.2f to %+.2f)\n", what, m, unit, m - t * sqrt(v / n), m + t * sqrt(v / n)
    }'
# A second start given a saved reading hands it to the running copy and ends: timed from exec to
# its end, while the running copy opens each reading in turn.
if $handover; then
    rm -rf "${XDG_RUNTIME_DIR:?}"/kestra-orvalin/*
    "$program" >"$work/running.log" 2>&1 &
    running=$!
    trap 'kill $running $xvfb 2>/dev/null; rm -rf "$work" "$runtime"' EXIT
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/kestra-orvalin/kestra-orvalin.socket" ] && break
        sleep 0.1
    done
    sleep 1
    # Ann, 13 December 1990, as the program saves it.
    printf '\276\353\353\r\n\256\260\r\n\301\342\340\342\352\337\342\357\r\n\256\266\266\255\r\n' \
        >"$work/ann.orv"
    echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
    # Beside each, the floor: the same program loaded and ended at once (--version).
    for i in $(seq "$pairs"); do
        start=$(date +%s%N)
        "$program" "$work/ann.orv" || { echo "start $i was not handed over" >&2; exit 1; }
        handed=$((($(date +%s%N) - start) / 1000))
        start=$(date +%s%N)
        "$program" --version >/dev/null
        echo "$handed $((($(date +%s%N) - start) / 1000))" >>"$work/handover"
        sleep 0.2
    done
    awk "$median"'{ n++; t[n] = $1 / 1000; f[n] = $2 / 1000 }
        END { printf "second start handing a reading over, exec to end, %d starts: median %.1f ms (%.1f to %.1f ms; target 100 ms); the program loaded and ended (--version): median %.1f ms\n",
                  n, median(t, n), t[1], t[n], median(f, n) }' "$work/handover"
    exit 0
fi

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
    "load $(cut -d' ' -f1-3 /proc/loadavg); window ${width}x$height"
if $generate; then
    # The name typed, then Return: Generate runs with the lists at their first entries. The
    # first Generate of a run is the one a user waits for, so each pair starts both afresh.
    reading=$(run_program -k ANNA) || { echo "Generate did not open a reading window" >&2; exit 1; }
    read -r rw rh <<<"$(awk '{split($8, s, "x"); print s[1], s[2]}' <<<"$reading")"
    echo "reading window ${rw}x$rh"
    echo "pair  program: Return to mapped, to drawn   empty window: Return to mapped, to drawn"
    results=$work/generate
    for i in $(seq "$pairs"); do
        if ((i % 2)); then
            p=$(run_program -k ANNA) && b=$(run_second -k ANNA)
        else
            b=$(run_second -k ANNA) && p=$(run_program -k ANNA)
        fi
        printf '%4d  %-38s %s\n' "$i" "$(cut -d' ' -f6-7 <<<"$p")" "$(cut -d' ' -f6-7 <<<"$b")"
        echo "$(cut -d' ' -f6-7 <<<"$p") $(cut -d' ' -f6-7 <<<"$b")" >>"$results"
    done
    if [ -n "$other" ]; then
        awk "$median$interval"'
            { n++; p[n] = $2; b[n] = $4; d[n] = $4 - $2 }
            END {
                printf "medians of %d pairs: Generate %.1f ms, the other build %.1f ms\n", n, median(p, n), median(b, n)
                interval(d, n, "gain of this build, Return to drawn", "ms")
            }' "$results"
        exit 0
    fi
    awk "$median"'
        { n++; p[n] = $2; b[n] = $4; d[n] = $2 - $4 }
        END {
            printf "medians of %d pairs: Generate %.1f ms, empty window %.1f ms; Generate beyond the empty window %.1f ms (target: one 60 Hz frame, 16.7 ms)\n",
                n, median(p, n), median(b, n), median(d, n)
        }' "$results"
    exit 0
fi

echo "pair  program: map_ms paint_ms peak_KiB cpu_ms   bare: map_ms paint_ms peak_KiB cpu_ms"
results=$work/pairs
for i in $(seq "$pairs"); do
    # Who goes first alternates, so a drift in the machine's load falls on both alike.
    if ((i % 2)); then
        p=$(run_program) && b=$(run_second)
    else
        b=$(run_second) && p=$(run_program)
    fi
    printf '%4d  %-40s %s\n' "$i" "$(cut -d' ' -f1-4 <<<"$p")" "$(cut -d' ' -f1-4 <<<"$b")"
    echo "$p $b" >>"$results"
done

if [ -n "$other" ]; then
    awk "$median$interval"'
        { n++; p[n] = $2; b[n] = $7; dp[n] = $7 - $2; dm[n] = $6 - $1; dc[n] = $9 - $4; dk[n] = ($8 - $3) / 1024 }
        END {
            printf "medians of %d pairs: this build %.1f ms, the other build %.1f ms\n", n, median(p, n), median(b, n)
            interval(dp, n, "gain of this build, to the first drawing", "ms")
            interval(dm, n, "gain of this build, to the window mapped", "ms")
            interval(dc, n, "gain of this build, CPU time to the first drawing", "ms")
            interval(dk, n, "gain of this build, peak memory", "MB")
        }' "$results"
    exit 0
fi

awk -v pairs="$pairs" "$median"'
    function low(a, n) { median(a, n); return a[1] }
    function high(a, n) { median(a, n); return a[n] }
    {
        n++
        paint[n] = $2 / $7; memory[n] = $3 / $8; map[n] = $1 / $6; cpu[n] = ($9 > 0 ? $4 / $9 : 0)
        pms[n] = $2; bms[n] = $7; pkib[n] = $3; bkib[n] = $8
    }
    END {
        if (n < 1) { print "no pair was measured"; exit 1 }
        printf "medians of %d pairs: program %.1f ms, %.1f MB; bare window %.1f ms, %.1f MB\n",
            n, median(pms, n), median(pkib, n) / 1024, median(bms, n), median(bkib, n) / 1024
        printf "noise: bare window first paint %.1f to %.1f ms; paint ratio per pair %.2f to %.2f\n",
            low(bms, n), high(bms, n), low(paint, n), high(paint, n)
        rp = median(paint, n); rm = median(memory, n)
        printf "median ratio, start-up to first paint: %.2f (target 1.15)   to mapped: %.2f   CPU: %.2f\n",
            rp, median(map, n), median(cpu, n)
        printf "median ratio, peak memory: %.2f (target 1.20)\n", rm
        if (n < 9) print "fewer than nine pairs: too few for the targets"
        else print (rp <= 1.15 && rm <= 1.20 ? "both targets met" : "targets not met")
    }' "$results"
