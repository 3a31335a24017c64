#!/usr/bin/env python3
"""Fails when CTest and a GoogleTest program disagree on the program's tests.

CTest learns the tests from the sources (gtest_add_tests reads the TEST( lines), so a test
whose name is wrapped onto another line or made by a macro would never be registered, and
never run, without anyone noticing. This asks the program itself (--gtest_list_tests) and
compares the two lists both ways.

Usage: check_registered.py REGISTERED_LIST_FILE PROGRAM_COMMAND...
REGISTERED_LIST_FILE holds CTest's names separated by ";" (a CMake list); the command runs
the test program (through Wine's loader here).
"""
import subprocess
import sys
import tempfile


def listed(command):
    """Suite.Name of every test the program has, DISABLED_ ones included."""
    # Through a file, not a pipe: a Wine background process may hold a pipe open.
    with tempfile.TemporaryFile() as out:
        done = subprocess.run([*command, "--gtest_list_tests"], stdin=subprocess.DEVNULL,
                              stdout=out, stderr=subprocess.STDOUT, timeout=300)
        out.seek(0)
        text = out.read().decode("utf-8", "replace")
    if done.returncode != 0:
        sys.exit(f"FAIL: {' '.join(command)} --gtest_list_tests exited {done.returncode}:\n{text}")
    names, suite = set(), None
    for line in text.replace("\r", "").splitlines():
        entry = line.split("#", 1)[0].rstrip()  # type and value parameters follow a "#"
        if not entry.strip():
            continue
        if not line.startswith(" "):
            suite = entry
        elif suite is not None:
            names.add(suite + entry.strip())
    return names


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: check_registered.py REGISTERED_LIST_FILE PROGRAM_COMMAND...")
    with open(sys.argv[1]) as f:
        registered = {name for name in f.read().strip().split(";") if name}
    program = listed(sys.argv[2:])
    # CTest registers a disabled test under its name without DISABLED_ (and disables it).
    program = {name.replace(".DISABLED_", ".").removeprefix("DISABLED_") for name in program}
    unregistered, gone = sorted(program - registered), sorted(registered - program)
    for name in unregistered:
        print(f"FAIL: {name} is in the program but CTest never runs it (how is its TEST( line written?)")
    for name in gone:
        print(f"FAIL: CTest runs {name}, which the program does not have")
    print(f"{len(program)} tests in the program, {len(registered)} registered with CTest")
    return 1 if unregistered or gone else 0


if __name__ == "__main__":
    sys.exit(main())
