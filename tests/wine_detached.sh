#!/bin/sh
# Runs one test program under Wine for CTest, with its output going to a file, never to
# CTest's pipe: a Wine background process that the test happens to start (services.exe
# coming back after a crash under the emulator, say) inherits the program's output, and CTest
# would wait for that pipe to close until the test timed out. What the program writes is
# copied to the pipe as it comes, so the output of a try that CTest stops at its time limit
# (it ends this script with everything it started) is in CTest's log like any other.
# Usage: wine_detached.sh WINE PROGRAM [ARGS...]
out=$(mktemp "${TMPDIR:-/tmp}/kq-test-output.XXXXXX") || exit 1
"$@" </dev/null >"$out" 2>&1 &
pid=$!
tail -n +1 -s 0.05 -f --pid="$pid" "$out"
wait "$pid"
status=$?
rm -f "$out"
exit $status
