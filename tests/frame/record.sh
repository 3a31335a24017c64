#!/usr/bin/env bash
# Records what CTest really prints (console and JUnit) for the cases the test frame must read
# right: hangs that pass on their retry, hangs in a row, a failure after a retry, padded and
# unpadded test numbers, skipped, disabled and not-run tests. Each case is a small CTest
# project of shell commands run with kq_ctest's options (tools/lib/env.sh), a 1 s time limit
# standing in for the real one. The results are committed in recorded/ and read by
# frame_log_test.py; run this again only when CTest's version or kq_ctest's options change.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/recorded
work=$(mktemp -d "${TMPDIR:-/tmp}/kq-ctest-record.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# case NAME CTEST_OPTIONS TEST... where TEST is NUMBER:KIND for the tests that are not a plain
# pass, and the first word "count=N" gives how many tests the project has.
record() {
  local name=$1 options=$2 count=$3; shift 3
  local dir=$work/$name kinds=" $* "
  mkdir -p "$dir"
  {
    echo 'cmake_minimum_required(VERSION 3.16)'
    echo 'project(recorded NONE)'
    echo 'enable_testing()'
    echo "set(M \${CMAKE_BINARY_DIR}/markers)"
    local i kind
    for i in $(seq "$count"); do
      kind=pass
      [[ "$kinds" =~ \ $i:([a-z]+)\  ]] && kind=${BASH_REMATCH[1]}
      case $kind in
        pass) echo "add_test(NAME T$i COMMAND sh -c \"echo output of T$i\")" ;;
        fail) echo "add_test(NAME T$i COMMAND sh -c \"echo failing T$i; exit 1\")" ;;
        # Hangs on its first try, passes on the second.
        hangonce) echo "add_test(NAME T$i COMMAND sh -c \"if [ -e \${M}/T$i ]; then echo passing T$i; exit 0; fi; mkdir -p \${M}; touch \${M}/T$i; echo hanging T$i; sleep 30\")" ;;
        # Hangs on its first try, fails on the second.
        hangfail) echo "add_test(NAME T$i COMMAND sh -c \"if [ -e \${M}/T$i ]; then echo failing T$i; exit 1; fi; mkdir -p \${M}; touch \${M}/T$i; echo hanging T$i; sleep 30\")" ;;
        hang) echo "add_test(NAME T$i COMMAND sh -c \"echo hanging T$i; sleep 30\")" ;;
        # What GoogleTest prints for GTEST_SKIP, caught as the test programs' tests catch it.
        skip) echo "add_test(NAME T$i COMMAND sh -c \"echo '[  SKIPPED ] T$i'\")"
              echo "set_tests_properties(T$i PROPERTIES SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]\")" ;;
        disabled) echo "add_test(NAME T$i COMMAND sh -c \"exit 0\")"
                  echo "set_tests_properties(T$i PROPERTIES DISABLED TRUE)" ;;
        # A fixture whose set-up fails, and a test that needs it (CTest does not run it).
        setupfail) echo "add_test(NAME T$i COMMAND sh -c \"echo set-up fails; exit 1\")"
                   echo "set_tests_properties(T$i PROPERTIES FIXTURES_SETUP f)" ;;
        needsetup) echo "add_test(NAME T$i COMMAND sh -c \"exit 0\")"
                   echo "set_tests_properties(T$i PROPERTIES FIXTURES_REQUIRED f)" ;;
      esac
    done
  } >"$dir/CMakeLists.txt"
  cmake -S "$dir" -B "$dir/b" >/dev/null
  # shellcheck disable=SC2086
  (cd "$dir/b" && ctest --output-on-failure --no-tests=error --timeout 1 --repeat after-timeout:2 \
    --output-junit "$out/$name.xml" $options >"$out/$name.log" 2>&1) || true
  # Nothing of this machine in the committed files: the project's folder becomes /recorded.
  sed -i "s|$dir|/recorded|g; s|timestamp=\"[^\"]*\"|timestamp=\"2026-01-01T00:00:00\"|" "$out/$name.log" "$out/$name.xml"
  sed -i -E 's/[0-9]+\.[0-9]+ sec/0.10 sec/; s/time="[0-9.]+"/time="0"/g' "$out/$name.log" "$out/$name.xml"
  echo "recorded $name"
}

record hangs_apart "" 101 5:hangonce 42:hangonce 100:hangonce
record hang_twice "" 12 3:hang
record two_tests_hang "-j2" 4 1:hangonce 2:hangonce
record failure_after_retry "" 12 2:hangfail 6:hangonce
record skipped_and_not_run "" 6 2:skip 3:disabled 4:fail 5:setupfail 6:needsetup
