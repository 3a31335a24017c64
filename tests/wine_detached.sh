#!/bin/sh
# Runs one test program under Wine for CTest, with its output going to a file that is shown
# when it ends, never to CTest's pipe: a Wine background process that the test happens to
# start (services.exe coming back after a crash under the emulator, say) inherits the
# program's output, and CTest would wait for that pipe to close until the test timed out.
# Usage: wine_detached.sh WINE PROGRAM [ARGS...]
out=$(mktemp "${TMPDIR:-/tmp}/kq-test-output.XXXXXX") || exit 1
"$@" </dev/null >"$out" 2>&1
status=$?
cat "$out"
rm -f "$out"
exit $status
