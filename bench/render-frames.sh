#!/bin/sh
# Render benchmark (not a test): the autopilot plays the game at 1280x720 under Xvfb with Mesa's
# software renderer on two threads, and the game reports the median and 99th-percentile frame
# time of the run when it ends (its first 30 frames left out).
# Usage: bench/render-frames.sh [BUILD_DIR] [FRAMES] [SEED]
set -eu
build=${1:-build}
frames=${2:-3600}
seed=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "render-frames: needs xvfb-run (apt-get install xvfb)" >&2
    exit 2
fi
LP_NUM_THREADS=2 ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x720x24" \
    "$build/varno" --profile "$work/profile.db" --settings "$work/settings.json" \
    --autopilot --seed "$seed" --frames "$frames" > "$work/log.txt" 2>&1 || true
if ! grep "frame time" "$work/log.txt"; then
    echo "render-frames: no frame times reported; the run said:" >&2
    tail -5 "$work/log.txt" >&2
    exit 1
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
