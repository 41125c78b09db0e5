#!/usr/bin/env bash
# Start-up on X as whole processes: the bare Xlib floor against the platform showing the
# main panel's template once, and against the whole program (the panel's real start over
# the simulated card, with a saved setup file), run in turns under one Xvfb (-noreset),
# with wall time to the first frame on the server and peak resident memory of each.
# Usage: startup.sh [build-dir] [pairs]   (build dir default build/x11, 30 pairs)
# Targets: the platform within 2x the floor's time and 1.5x its peak memory.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=$(cd "${1:-$top/build/x11}" && pwd)
pairs=${2:-30}
floor=$build/bench/platform/display/bench_display_floor
platform=$build/bench/platform/display/bench_display_first_frame
measure=$build/bench/platform/display/bench_display_measure
whole=$build/bench/app/bench_program_first_frame
for program in "$floor" "$platform" "$measure" "$whole"; do
    [[ -x $program ]] || { echo "missing $program: build the bench_display_* targets" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 1; }

exec python3 - "$floor" "$platform" "$pairs" "$measure" "$whole" <<'PY'
import os, shutil, signal, statistics, subprocess, sys, tempfile

floor, platform, pairs, measure, whole = sys.argv[1:3] + [int(sys.argv[3])] + sys.argv[4:6]
# The whole program starts in a directory of its own with a saved setup file: base 304h,
# every output off and named by its number, as the defaults are saved.
workdir = tempfile.mkdtemp(prefix="zavelto-startup-")
with open(os.path.join(workdir, "Zavelto.cfg"), "wb") as cfg:
    cfg.write(bytes([0x04, 0x03]))
    for i in range(36):
        cfg.write(bytes(2) + b"%4d" % (i + 1) + bytes(9))
read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                         "-screen", "0", "1024x768x24"], pass_fds=(write_end,),
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_end)
try:
    number = os.read(read_end, 32).decode().strip()
    os.environ["DISPLAY"] = ":" + number

    def run(program):
        done = subprocess.run([measure, program], capture_output=True, text=True,
                              cwd=workdir if program == whole else None)
        if done.returncode != 0:
            sys.exit(done.stderr.strip() or f"{program} failed")
        ms, kib = done.stdout.split()
        return float(ms), int(kib) / 1024.0  # ms, MiB

    programs = (floor, platform, whole)
    for program in programs:  # the first runs fill the page cache
        run(program)
    results = {program: [] for program in programs}
    for i in range(pairs):
        order = programs if i % 2 == 0 else tuple(reversed(programs))
        for program in order:
            results[program].append(run(program))
finally:
    xvfb.send_signal(signal.SIGTERM)
    xvfb.wait()
    shutil.rmtree(workdir, ignore_errors=True)

def describe(rows, index):
    values = sorted(r[index] for r in rows)
    q = statistics.quantiles(values, n=4)
    return statistics.median(values), values[0], q[0], q[2], values[-1]

print(f"start-up to the first frame on the server, {pairs} pairs under one Xvfb")
print(f"{'':22}{'median':>9}{'min':>9}{'p25':>9}{'p75':>9}{'max':>9}")
for name, program in (("floor (bare Xlib)", floor), ("platform (tmpl 1001)", platform),
                      ("program (zavelto)", whole)):
    t = describe(results[program], 0)
    m = describe(results[program], 1)
    print(f"{name + ' ms':22}" + "".join(f"{v:9.2f}" for v in t))
    print(f"{name + ' MiB':22}" + "".join(f"{v:9.2f}" for v in m))
for name, program in (("platform", platform), ("program", whole)):
    ratios = [p[0] / f[0] for f, p in zip(results[floor], results[program])]
    time_ratio = statistics.median(ratios)
    mem_ratio = describe(results[program], 1)[0] / describe(results[floor], 1)[0]
    print(f"{name}: time ratio to the floor, median of pairs: {time_ratio:.2f}x (target 2x: "
          f"{'met' if time_ratio <= 2 else 'MISSED'}); spread of pair ratios "
          f"{min(ratios):.2f}x..{max(ratios):.2f}x")
    print(f"{name}: peak memory ratio, medians: {mem_ratio:.2f}x (target 1.5x: "
          f"{'met' if mem_ratio <= 1.5 else 'MISSED'})")
PY
