#!/usr/bin/env python3
"""Counts what a program asks of the system from its first instruction to its first
GetMessageW, from a Wine relay trace (WINEDEBUG=+relay): its own calls into the system DLLs,
by function, and every relayed call of the process in that time (the work of the system DLLs
on its behalf, and of process start). Unlike times, these counts do not depend on the load of
the machine. Prints lines for bench/report.py.

usage: call_trace.py NAME=RELAY_FILE...
"""
import collections
import re
import sys

CALL = re.compile(r"[0-9a-f]+:Call ([\w.]+)\(.*\) ret=([0-9a-f]+)$")


def count(path):
    """(own calls by function, all relayed calls, whether GetMessageW was reached). A call is
    the program's own when it returns into the executable's image (the 64-bit default base)."""
    own = collections.Counter()
    every = 0
    with open(path, errors="replace") as trace:
        for line in trace:
            m = CALL.match(line.rstrip("\n"))
            if not m:
                continue
            every += 1
            if 0x140000000 <= int(m.group(2), 16) < 0x140100000:
                if m.group(1).endswith(".GetMessageW"):
                    return own, every, True
                own[m.group(1)] += 1
    return own, every, False


def main():
    for argument in sys.argv[1:]:
        name, path = argument.split("=", 1)
        own, every, reached = count(path)
        print("calls %s own %d all %d reached %d" % (name, sum(own.values()), every, reached))
        for function, n in sorted(own.items()):
            print("call %s %s %d" % (name, function, n))


if __name__ == "__main__":
    main()
