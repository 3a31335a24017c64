#!/usr/bin/env python3
"""Turns the benchmark driver's output and the XP executables into the figures of
docs/benchmarks.md: per program the median with its spread (quartiles, and the extremes),
the launcher against the reference program (its window made in a plain loop) and against the
minimal program, the footprint against the image data, and each figure against its target.

usage: report.py FIGURES.txt XP_LAUNCHER.exe XP_REFERENCE.exe XP_MINIMAL.exe IMAGES_DIR
"""
import datetime
import os
import platform
import re
import statistics
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from check_exe import Pe  # noqa: E402

KIB = 1024
PROGRAMS = ("launcher", "reference", "minimal")


def image_data_bytes(images):
    """Bytes of picture data the executable has to carry: the banner's header and pixels
    (banner.bmp without its 14-byte file header), the window icon's and the fourteen button
    icons' images (.ico without the 6-byte header and 16-byte directory entry), and the icon
    resources (app.ico's images, plus the 6 + 14-byte-per-image group directory)."""
    def ico_images(path):
        data = open(path, "rb").read()
        count = struct.unpack_from("<H", data, 4)[0]
        return len(data) - 6 - 16 * count, count

    total = os.path.getsize(os.path.join(images, "banner.bmp")) - 14
    total += ico_images(os.path.join(images, "window.ico"))[0]
    for i in range(14):
        total += ico_images(os.path.join(images, "icons", "icon%02d.ico" % i))[0]
    app, count = ico_images(os.path.join(images, "app.ico"))
    return total + app + 6 + 14 * count


def footprint(exe):
    data = open(exe, "rb").read()
    pe = Pe(data)
    imports = pe.imports()
    dlls = sorted({dll.lower() for dll, _ in imports})
    sections = [(name, size) for name, _, size, _ in pe.sections]
    return len(data), len(imports), dlls, sections


def parse(figures):
    """{figure: {program: [one value per run]}}, the idle phases, the rewrites and the
    comparison of the children."""
    runs, idle, rewrites, children = {}, {}, {}, None
    calls = {}
    for line in open(figures):
        words = line.split()
        if len(words) >= 3 and words[1] in PROGRAMS and all(re.fullmatch(r"-?[\d.]+", v) for v in words[2:]):
            runs.setdefault(words[0], {})[words[1]] = [float(v) for v in words[2:]]
        m = re.match(r"idle_cpu (\w+) (\w+) ([\d.-]+) ms over ([\d.]+) s; wineserver ([\d.-]+) ms", line)
        if m:
            idle[(m.group(1), m.group(2))] = (float(m.group(3)), float(m.group(4)), float(m.group(5)))
        m = re.match(r"rewrites (\w+): PathField (\d+), ClockField (\d+)", line)
        if m:
            rewrites[m.group(1)] = (int(m.group(2)), int(m.group(3)))
        m = re.match(r"children launcher (\d+) reference (\d+) minimal (\d+) differences (\d+)", line)
        if m:
            children = tuple(int(x) for x in m.groups())
        m = re.match(r"calls (\w+) own (\d+) all (\d+) reached (\d)", line)
        if m:
            calls.setdefault(m.group(1), {})["(total)"] = (int(m.group(2)), int(m.group(3)), m.group(4) == "1")
        m = re.match(r"call (\w+) (\S+) (\d+)$", line)
        if m:
            calls.setdefault(m.group(1), {})[m.group(2)] = int(m.group(3))
    return runs, idle, rewrites, children, calls


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


def spread(values, unit, scale=1.0, digits=0):
    """median (quartiles; extremes) of values / scale."""
    v = [x / scale for x in values]
    lo, hi = quartiles(v)
    f = "%%.%df" % digits
    return ("**" + f + "** %s (" + f + "-" + f + "; " + f + "-" + f + ")") % (
        statistics.median(v), unit, lo, hi, min(v), max(v))


def ratios(runs, figure, a, b):
    """Ratios a/b of the same runs (the programs take turns, so run i of both saw the same load)."""
    return [x / y for x, y in zip(runs[figure][a], runs[figure][b]) if y]


def ratio_cell(values, of_medians):
    lo, hi = quartiles(values)
    return "**%.3f** (%.3f-%.3f); ratio of medians %.3f" % (statistics.median(values), lo, hi, of_medians)


def verdict(ok):
    return "met" if ok else "**missed**"


def main():
    figures, launcher_exe, reference_exe, minimal_exe, images = sys.argv[1:6]
    runs, idle, rewrites, children, calls = parse(figures)
    image = image_data_bytes(images)
    try:
        wine = subprocess.run(["/usr/lib/wine/wine64", "--version"], capture_output=True, text=True).stdout.strip()
    except OSError:
        wine = "?"
    try:
        load = "%.1f" % os.getloadavg()[1]
    except OSError:
        load = "?"
    median = {f: {p: statistics.median(v) for p, v in per.items()} for f, per in runs.items()}
    n = len(runs["startup_ms"]["launcher"])

    startup_lr = ratios(runs, "startup_ms", "launcher", "reference")
    startup_lm = ratios(runs, "startup_ms", "launcher", "minimal")
    ws_lr = ratios(runs, "peak_working_set", "launcher", "reference")
    priv_lr = ratios(runs, "private_bytes", "launcher", "reference")
    ms = median["startup_ms"]
    ws = median["peak_working_set"]
    pv = median["private_bytes"]
    ws_limit = 1.10 * ws["minimal"] + image

    lines = [
        "Measured %s on %d cores (%s), %s, Xvfb, %d runs of each program, idle phases of %.0f s; "
        "load average over the last 5 minutes at the end: %s." % (
            datetime.datetime.utcnow().strftime("%Y-%m-%d %H:%M UTC"), os.cpu_count(),
            platform.processor() or platform.machine(), wine, n,
            idle.get(("launcher", "resting"), (0, 0, 0))[1], load),
        "Each cell: **median** (quartiles; extremes). Ratios are taken run by run (the three "
        "programs take turns, so the runs of one round share the load), then their median.",
        "",
    ]
    if children:
        lines += ["Children: launcher %d, reference %d, minimal %d; %d differ between launcher and reference "
                  "(class, style, id, client rectangle, text)." % children, ""]
    lines += [
        "| Figure | Launcher | Reference | Minimal | Launcher / reference | Target | Result |",
        "|---|---|---|---|---|---|---|",
        "| Start-up to a painted, idle window | %s | %s | %s | %s | at most 1.05 | %s |" % (
            spread(runs["startup_ms"]["launcher"], "ms", digits=1),
            spread(runs["startup_ms"]["reference"], "ms", digits=1),
            spread(runs["startup_ms"]["minimal"], "ms", digits=1),
            ratio_cell(startup_lr, ms["launcher"] / ms["reference"]),
            verdict(statistics.median(startup_lr) <= 1.05)),
        "| Start-up, launcher / minimal | | | | %s | at most 1.15 | %s |" % (
            ratio_cell(startup_lm, ms["launcher"] / ms["minimal"]), verdict(statistics.median(startup_lm) <= 1.15)),
        "| Peak working set after start-up | %s | %s | %s | %s | at most 1.05 | %s |" % (
            spread(runs["peak_working_set"]["launcher"], "KiB", KIB),
            spread(runs["peak_working_set"]["reference"], "KiB", KIB),
            spread(runs["peak_working_set"]["minimal"], "KiB", KIB),
            ratio_cell(ws_lr, ws["launcher"] / ws["reference"]), verdict(statistics.median(ws_lr) <= 1.05)),
        "| Peak working set, launcher against 1.10 x minimal + image data | | | | limit %.0f KiB | at most the limit | %s |" % (
            ws_limit / KIB, verdict(ws["launcher"] <= ws_limit)),
        "| Private bytes (commit) after start-up | %s | %s | %s | %s; difference %.0f KiB | (reported) | |" % (
            spread(runs["private_bytes"]["launcher"], "KiB", KIB),
            spread(runs["private_bytes"]["reference"], "KiB", KIB),
            spread(runs["private_bytes"]["minimal"], "KiB", KIB),
            ratio_cell(priv_lr, pv["launcher"] / pv["reference"]), (pv["launcher"] - pv["reference"]) / KIB),
        "| CPU time until the window is ready: the program | %s | %s | %s | | (reported) | |" % tuple(
            spread(runs["startup_cpu_ms"][p], "ms") for p in PROGRAMS),
        "| the Wine server meanwhile | %s | %s | %s | | (reported) | |" % tuple(
            spread(runs["startup_server_ms"][p], "ms") for p in PROGRAMS),
        "| the X server and the Wine desktop meanwhile (medians) | %.0f, %.0f ms | %.0f, %.0f ms | %.0f, %.0f ms | | (reported) | |" % tuple(
            x for p in PROGRAMS for x in (median["startup_display_ms"][p], median["startup_desktop_ms"][p])),
    ]
    for phase, label in (("resting", "mouse resting on a program button"), ("moving", "mouse moving across the buttons")):
        cells = []
        for p in PROGRAMS:
            used, seconds, server = idle.get((p, phase), (-1, 1, -1))
            cells.append("%.0f ms in %.0f s = %.2f %% (Wine server %.0f ms)" % (used, seconds, used / seconds / 10, server))
        used, seconds, _ = idle.get(("launcher", phase), (-1, 1, -1))
        lines.append("| Idle CPU, %s | %s | %s | %s | | below 0.2 %% of one core | %s |" % (
            label, cells[0], cells[1], cells[2], verdict(0 <= used / seconds / 10 < 0.2)))
    rest = rewrites.get("resting", (-1, -1))
    move = rewrites.get("moving", (-1, -1))
    lines += [
        "| PathField rewrites, mouse resting (ClockField in the same time) | %d (%d) | | | | never | %s |" % (
            rest[0], rest[1], verdict(rest[0] == 0 and rest[1] > 0)),
        "| PathField rewrites, mouse moving (ClockField) | %d (%d) | | | | (shows the count works) | |" % move,
    ]
    sizes = {}
    for p, exe in zip(PROGRAMS, (launcher_exe, reference_exe, minimal_exe)):
        sizes[p] = footprint(exe)
    lines += [
        "| XP executable size | %d bytes | %d bytes | %d bytes | limit: image data %d + 24 KiB = %d | at most the limit | %s |" % (
            sizes["launcher"][0], sizes["reference"][0], sizes["minimal"][0], image, image + 24 * KIB,
            verdict(sizes["launcher"][0] <= image + 24 * KIB)),
        "| XP executable imports | %d functions | %d functions | %d functions | | (reported) | |" % tuple(
            sizes[p][1] for p in PROGRAMS),
        "",
    ]
    for p in PROGRAMS:
        lines.append("XP %s: imports from %s; sections (bytes in memory) %s." % (
            p, ", ".join(sizes[p][2]), ", ".join("%s %d" % s for s in sizes[p][3])))
    lines += call_lines(calls)
    print("\n".join(lines))


def call_lines(calls):
    """The calls before the message loop, launcher against reference: totals, then every
    function whose count differs."""
    if "launcher" not in calls or "reference" not in calls:
        return []
    l, r = calls["launcher"], calls["reference"]
    (l_own, l_all, l_reached), (r_own, r_all, r_reached) = l["(total)"], r["(total)"]
    lines = [
        "",
        "Calls from the first instruction to the first `GetMessageW` (Wine relay trace, one start each; "
        "counts, not times, so the load does not change them)%s:" % (
            "" if l_reached and r_reached else " **a trace ended before GetMessageW: counts incomplete**"),
        "",
        "| Calls | Launcher | Reference | Launcher / reference |",
        "|---|---|---|---|",
        "| the program's own calls into the system | %d | %d | %.3f |" % (l_own, r_own, l_own / r_own),
        "| every relayed call of the process (process start, the system DLLs' work) | %d | %d | %.4f |" % (
            l_all, r_all, l_all / r_all),
    ]
    for function in sorted(set(l) | set(r)):
        if function != "(total)" and l.get(function, 0) != r.get(function, 0):
            lines.append("| %s | %d | %d | |" % (function, l.get(function, 0), r.get(function, 0)))
    same = sorted(f for f in set(l) & set(r) if f != "(total)" and l[f] == r[f])
    lines += ["", "The same in both: " + ", ".join("%s %d" % (f.split(".")[-1], l[f]) for f in same) + "."]
    return lines


if __name__ == "__main__":
    main()
