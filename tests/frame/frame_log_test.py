#!/usr/bin/env python3
"""The test frame's reading of CTest's output, over output CTest really printed (recorded/,
made by record.sh): when kq_ctest_watch stops a run for two hangs in a row, and what
kq_ctest_counts makes of a run, from its JUnit file or, for a run stopped before CTest wrote
that, from its console log alone."""
import difflib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RECORDED = os.path.join(HERE, "recorded")

STOP = "run: stopped after two hangs in a row ({}): the Wine session no longer answers"

# case, the line after which the watcher stops the run (None: it never does) and the stop
# line's reason, the counts from the JUnit file, from the log alone, the tests that hung.
CASES = [
    # Tests 5, 42 and 100 (numbers padded to three places, and not) each hang once and pass
    # on their retry, far apart: no stop.
    ("hangs_apart", None, None, (101, 0, 0), (101, 0, 0), "s:T5,s:T42,s:T100"),
    # One test hangs on both tries: two in a row.
    ("hang_twice", "    Test  #3: T3 ", "T3 hung on both tries", (11, 1, 0), (11, 1, 0), "s:T3"),
    # Run two at a time, two tests hang one after the other: also two in a row.
    ("two_tests_hang", "1/4 Test #2: T2 ", "T1, then T2 hung", (4, 0, 0), (4, 0, 0), "s:T1,s:T2"),
    # A hang whose retry fails, then another hang further on: the failure ends the row.
    ("failure_after_retry", None, None, (11, 1, 0), (11, 1, 0), "s:T2,s:T6"),
    # Skipped (GTEST_SKIP's output) and disabled tests count as skipped, never as passed; a
    # failed fixture's dependant that did not run counts as failed.
    ("skipped_and_not_run", None, None, (1, 3, 2), (1, 3, 2), "-"),
]


def watch(log_lines):
    """kq_ctest_watch's output for the given console lines."""
    with tempfile.TemporaryDirectory() as build:
        env = dict(os.environ, KQ_BUILD_ROOT=build)
        script = f'source "{ROOT}/tools/lib/env.sh" && kq_ctest_watch run'
        done = subprocess.run(["bash", "-c", script], input="".join(log_lines), env=env,
                              capture_output=True, text=True, timeout=60, check=True)
        return done.stdout.splitlines(keepends=True)


def counts(stage_bases):
    args = [a for stage, base in stage_bases for a in (stage, base)]
    done = subprocess.run([sys.executable, os.path.join(ROOT, "tools/lib/ctest_counts.py"), *args],
                          capture_output=True, text=True, timeout=60, check=True)
    p, f, s, hung = done.stdout.split()
    return (int(p), int(f), int(s)), hung


def main():
    failures = []

    def check(what, expected, actual):
        if expected != actual:
            failures.append(f"{what}: expected {expected!r}, got {actual!r}")

    for name, stop_after, reason, from_xml, from_log, hung in CASES:
        base = os.path.join(RECORDED, name)
        with open(base + ".log") as f:
            lines = f.readlines()
        expected = list(lines)
        if stop_after is not None:
            at = [i for i, line in enumerate(lines) if line.startswith(stop_after) and "***Timeout" in line]
            check(f"{name}: the recorded hang line", 1, len(at))
            if at:
                expected.insert(at[0] + 1, STOP.format(reason) + "\n")
        got = watch(lines)
        if got != expected:
            diff = "".join(difflib.unified_diff(expected, got, "expected", "watcher", n=1))
            failures.append(f"{name}: watcher output differs:\n{diff}")
        check(f"{name}: counts from the JUnit file", (from_xml, hung), counts([("s", base)]))
        with tempfile.TemporaryDirectory() as tmp:
            log_only = os.path.join(tmp, name)
            with open(log_only + ".log", "w") as f:
                f.writelines(lines)
            check(f"{name}: counts from the log alone", (from_log, hung), counts([("s", log_only)]))

    # Two stages add up, and each hung test is named with its stage.
    both = counts([("wine64", os.path.join(RECORDED, "hang_twice")),
                   ("xp", os.path.join(RECORDED, "failure_after_retry"))])
    check("two stages", ((22, 2, 0), "wine64:T3,xp:T2,xp:T6"), both)
    # A stage whose run left nothing (stopped before CTest started) adds nothing.
    check("a stage without results", ((0, 0, 0), "-"), counts([("xp", os.path.join(RECORDED, "none"))]))

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(CASES)} recorded runs read, {len(failures)} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
