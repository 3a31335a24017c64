#!/usr/bin/env python3
"""Turns the benchmark driver's output and the XP executable into the figures of
docs/benchmarks.md: medians, ratios to the minimal program, the footprint against the image
data, and each figure against its target.

usage: report.py FIGURES.txt XP_EXE IMAGES_DIR
"""
import datetime
import os
import platform
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from check_exe import Pe  # noqa: E402

KIB = 1024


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


def footprint(exe, images):
    data = open(exe, "rb").read()
    pe = Pe(data)
    imports = pe.imports()
    dlls = sorted({dll.lower() for dll, _ in imports})
    sections = [(name, size) for name, _, size, _ in pe.sections]
    return len(data), image_data_bytes(images), len(imports), dlls, sections


def parse(figures):
    text = open(figures).read()
    out = {}
    m = re.search(r"median startup_ms launcher ([\d.]+) minimal ([\d.]+) ratio_of_medians ([\d.]+) median_of_ratios ([\d.]+)", text)
    out["startup"] = tuple(float(x) for x in m.groups())
    m = re.search(r"median peak_working_set launcher (\d+) minimal (\d+) difference (-?\d+) median_of_ratios ([\d.]+)", text)
    out["peak"] = tuple(float(x) for x in m.groups())
    m = re.search(r"median private_bytes launcher (\d+) minimal (\d+) difference (-?\d+)", text)
    out["private"] = tuple(float(x) for x in m.groups())
    out["cpu"] = {name: (float(ms), float(s), float(pct), float(server)) for name, ms, s, pct, server in
                  re.findall(r"idle_cpu (\w+ \w+) ([\d.]+) ms over ([\d.]+) s = ([\d.]+) % of one core; "
                             r"wineserver (-?[\d.]+) ms", text)}
    out["rewrites"] = {phase: (int(p), int(c)) for phase, p, c in
                       re.findall(r"rewrites (\w+): PathField (\d+), ClockField (\d+)", text)}
    out["runs"] = len(re.search(r"startup_ms launcher([\d. ]+)", text).group(1).split())
    m = re.search(r"median startup_cpu_ms launcher (\d+) minimal (\d+); wineserver meanwhile launcher (-?\d+) minimal (-?\d+)", text)
    out["startup_cpu"] = tuple(float(x) for x in m.groups())
    m = re.search(r"median startup_cpu_ms of the X server launcher (-?\d+) minimal (-?\d+); of the Wine desktop launcher (-?\d+) minimal (-?\d+)", text)
    out["startup_helpers"] = tuple(float(x) for x in m.groups())
    return out


def verdict(ok):
    return "met" if ok else "**missed**"


def main():
    figures, exe, images = sys.argv[1:4]
    f = parse(figures)
    size, image, import_count, dlls, sections = footprint(exe, images)
    try:
        wine = subprocess.run(["/usr/lib/wine/wine64", "--version"], capture_output=True, text=True).stdout.strip()
    except OSError:
        wine = "?"
    launcher_ms, minimal_ms, ratio_medians, median_ratio = f["startup"]
    peak_l, peak_m, peak_diff, _ = f["peak"]
    peak_limit = 1.10 * peak_m + image
    priv_l, priv_m, priv_diff = f["private"]
    cpu = f["cpu"]
    rest = f["rewrites"].get("resting", (-1, -1))
    move = f["rewrites"].get("moving", (-1, -1))
    lines = [
        "Measured %s on %d cores (%s), %s, Xvfb, %d runs of each program, idle phases of %.0f s." % (
            datetime.date.today().isoformat(), os.cpu_count(), platform.processor() or platform.machine(), wine,
            f["runs"], cpu["launcher resting"][1]),
        "",
        "| Figure | Launcher | Minimal | Ratio or limit | Target | Result |",
        "|---|---|---|---|---|---|",
        "| Start-up to a painted, idle window (median) | %.1f ms | %.1f ms | %.3f (median of pairwise ratios; ratio of medians %.3f) | at most 1.15 | %s |" % (
            launcher_ms, minimal_ms, median_ratio, ratio_medians, verdict(median_ratio <= 1.15)),
        "| CPU time until the window is ready (median): the program; Wine server, X server, Wine desktop meanwhile | %.0f ms; %.0f, %.0f, %.0f ms | %.0f ms; %.0f, %.0f, %.0f ms | | (reported) | |" % (
            f["startup_cpu"][0], f["startup_cpu"][2], f["startup_helpers"][0], f["startup_helpers"][2],
            f["startup_cpu"][1], f["startup_cpu"][3], f["startup_helpers"][1], f["startup_helpers"][3]),
        "| Peak working set after start-up (median) | %.0f KiB | %.0f KiB | limit 1.10 x minimal + image data = %.0f KiB | at most the limit | %s |" % (
            peak_l / KIB, peak_m / KIB, peak_limit / KIB, verdict(peak_l <= peak_limit)),
        "| Private bytes after start-up (median) | %.0f KiB | %.0f KiB | difference %.0f KiB | (reported) | |" % (
            priv_l / KIB, priv_m / KIB, priv_diff / KIB),
    ]
    for name in ("launcher resting", "launcher moving", "minimal resting", "minimal moving"):
        if name in cpu:
            ms, s, pct, server = cpu[name]
            target = name.startswith("launcher")
            lines.append("| Idle CPU, %s | %.0f ms in %.0f s (wineserver meanwhile: %.0f ms) | | %.3f %% of one core | %s | %s |" % (
                name, ms, s, server, pct, "below 0.2 %" if target else "(reference)", verdict(pct < 0.2) if target else ""))
    lines += [
        "| PathField rewrites, mouse resting on a program button | %d | | ClockField in the same time: %d | never | %s |" % (
            rest[0], rest[1], verdict(rest[0] == 0 and rest[1] > 0)),
        "| PathField rewrites, mouse moving across the buttons | %d | | ClockField: %d | (shows the count works) | |" % move,
        "| XP executable size | %d bytes | | image data %d + 24 KiB = %d | at most the limit | %s |" % (
            size, image, image + 24 * KIB, verdict(size <= image + 24 * KIB)),
        "| XP executable imports | %d functions from %s | | | (reported) | |" % (import_count, ", ".join(dlls)),
        "",
        "XP sections (bytes in memory): " + ", ".join("%s %d" % s for s in sections) + ".",
    ]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
