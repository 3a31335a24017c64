#!/usr/bin/env python3
"""Adds up the results of CTest runs made by kq_ctest (tools/lib/env.sh).

Usage: ctest_counts.py STAGE RESULTS [STAGE RESULTS ...]
Prints "PASSED FAILED SKIPPED HUNG". HUNG names the tests that hung and were tried again,
as STAGE:NAME, comma-separated, or "-" when none did.

Each run is read from RESULTS.xml (CTest's JUnit file) when there is one, else from its
console log RESULTS.log (a run stopped before CTest wrote the JUnit file). A test that did
not run counts as failed (a failed fixture leaves its dependants "not run"), unless CTest
skipped it on purpose (SKIP_RETURN_CODE, or SKIP_REGULAR_EXPRESSION, which catches
GoogleTest's GTEST_SKIP) or it is disabled: those count as skipped, never as passed.
"""
import re
import sys
import xml.etree.ElementTree as ET

RESULT = re.compile(r"Test +#\d+: (\S+) \.*\s*(?:\*\*\*)?(.*?)\s+[0-9.]+ sec$")


def read_log(path):
    """The last result of each test in the console log, and the tests that timed out."""
    last, hung = {}, []
    try:
        with open(path, errors="replace") as log:
            for line in log:
                m = RESULT.search(line.rstrip())
                if m:
                    last[m.group(1)] = m.group(2)
                    if m.group(2).startswith("Timeout") and m.group(1) not in hung:
                        hung.append(m.group(1))
    except OSError:
        pass
    return last, hung


def count_log(last):
    passed = failed = skipped = 0
    for status in last.values():
        if status == "Passed":
            passed += 1
        elif status.startswith(("Not Run (Disabled)", "Skipped")):
            skipped += 1
        else:
            failed += 1
    return passed, failed, skipped


def count_junit(suite):
    passed = failed = skipped = 0
    for case in suite.iter("testcase"):
        status = case.get("status", "run")
        if status == "disabled":
            skipped += 1
        elif status == "notrun":
            reason = case.find("skipped")
            if reason is not None and reason.get("message", "").startswith("SKIP_"):
                skipped += 1
            else:
                failed += 1
        elif case.find("failure") is not None or case.find("error") is not None or status == "fail":
            failed += 1
        else:
            passed += 1
    return passed, failed, skipped


def main(args):
    if len(args) % 2:
        sys.exit("usage: ctest_counts.py STAGE RESULTS [STAGE RESULTS ...]")
    totals = [0, 0, 0]
    hung = []
    for stage, base in zip(args[0::2], args[1::2]):
        last, stage_hung = read_log(base + ".log")
        hung += [f"{stage}:{name}" for name in stage_hung]
        try:
            counts = count_junit(ET.parse(base + ".xml").getroot())
        except (OSError, ET.ParseError):
            counts = count_log(last)
        totals = [t + c for t, c in zip(totals, counts)]
    print(*totals, ",".join(hung) or "-")


if __name__ == "__main__":
    main(sys.argv[1:])
