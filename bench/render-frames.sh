#!/bin/sh
# Render benchmark (not a test): the autopilot plays the game at 1280x720 under Xvfb with Mesa's
# software renderer on two threads, and the game reports the median and 99th-percentile frame
# time of the run when it ends (its first 30 frames left out).
# Usage: bench/render-frames.sh [BUILD_DIR] [FRAMES] [SEED] [busy]
# With `busy`, the game runs on two cores while another process keeps every other core busy
# (BUSY_WORKERS of them, the remaining cores by default), as a loaded machine would.
set -eu
build=${1:-build}
frames=${2:-3600}
seed=${3:-7}
mode=${4:-}
work=$(mktemp -d)
busy_pid=
cleanup() {
    [ -n "$busy_pid" ] && kill "$busy_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "render-frames: needs xvfb-run (apt-get install xvfb)" >&2
    exit 2
fi
pin=
if [ "$mode" = busy ]; then
    cores=$(nproc)
    workers=${BUSY_WORKERS:-$((cores > 2 ? cores - 2 : 1))}
    # One process, its workers spinning on the cores the game does not use.
    python3 -c '
import multiprocessing, os, sys
def spin(core, parent):
    os.sched_setaffinity(0, {core})
    while os.getppid() == parent:  # ends with the process that made it
        for _ in range(1000000):
            pass
n, cores = int(sys.argv[1]), os.cpu_count()
procs = [multiprocessing.Process(target=spin, args=(2 + i % max(1, cores - 2), os.getpid()), daemon=True)
         for i in range(n)]
[p.start() for p in procs]
[p.join() for p in procs]
' "$workers" &
    busy_pid=$!
    pin="taskset -c 0,1"
    echo "busy: $workers workers on the other cores"
fi
LP_NUM_THREADS=2 ALSOFT_DRIVERS=null $pin xvfb-run -a -s "-screen 0 1280x720x24" \
    "$build/varno" --profile "$work/profile.db" --settings "$work/settings.json" \
    --autopilot --seed "$seed" --frames "$frames" > "$work/log.txt" 2>&1 || true
if ! grep "frame time" "$work/log.txt"; then
    echo "render-frames: no frame times reported; the run said:" >&2
    tail -5 "$work/log.txt" >&2
    exit 1
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
