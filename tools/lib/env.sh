# Shared by the tools: paths, the private Wine prefix, the virtual display and the
# keep-alive Wine session. Source it; every function stops only what it started.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${KQ_BUILD_ROOT:-$ROOT/build}
mkdir -p "$BUILD"
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

export WINEPREFIX=${KQ_WINEPREFIX:-$BUILD/wineprefix}
export WINEDEBUG=-all
# No debugger on a crash: a crashed program ends at once and its test fails, rather than
# waiting on winedbg (which can hang under emulation).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset WINEARCH

kq_now() { date +%s%3N; }
kq_stage() {  # kq_stage NAME START: prints how long a stage took
  local ms=$(( $(kq_now) - $2 ))
  printf '== %-34s %4d.%d s\n' "$1" $((ms / 1000)) $((ms % 1000 / 100))
}

# Configure and build one of the two targets (xp, wine64) with Ninja.
kq_build() {
  local target=$1 dir="$BUILD/$1"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-$target.cmake" \
      -DKQ_XP_EXE="$BUILD/xp/KQLumenta.exe" >/dev/null || return 1
  fi
  ninja -C "$dir" || return 1
}

# Creates the private prefix once: booted, Managed=N, user folders made real.
kq_prefix() {
  if [ -f "$WINEPREFIX/.kq-ready" ]; then return 0; fi
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$WINE" wineboot -i </dev/null >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  "$WINESERVER" -w
  kq_prefix_finish
}

# Last step of making a prefix: the user folders (Desktop, Documents, ...) that Wine links
# to the host's home become real folders, so tests never write into the home; then the
# prefix is marked ready.
kq_prefix_finish() {
  local user link
  for user in "$WINEPREFIX"/drive_c/users/*; do
    [ -d "$user" ] || continue
    for link in "$user"/*; do
      if [ -L "$link" ]; then rm -f "$link"; mkdir -p "$link"; fi
    done
  done
  touch "$WINEPREFIX/.kq-ready"
}

# Starts a private Xvfb on a free display unless one is given in KQ_DISPLAY.
kq_xvfb_start() {
  if [ -n "${KQ_DISPLAY:-}" ]; then export DISPLAY=$KQ_DISPLAY; return 0; fi
  local n=${KQ_DISPLAY_BASE:-91}
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
  KQ_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.05; done
  echo "Xvfb did not start on :$n" >&2
  return 1
}

kq_xvfb_stop() {
  if [ -n "${KQ_XVFB_PID:-}" ]; then kill "$KQ_XVFB_PID" 2>/dev/null; wait "$KQ_XVFB_PID" 2>/dev/null; fi
  KQ_XVFB_PID=
}

# One Wine session for the whole run: a program that waits until it is told to stop,
# started away from any pipe so Wine's background processes hold no pipe open.
# kq_session_start KEEPALIVE [SECONDS]: waits up to SECONDS (default 20) for it to run.
kq_session_start() {
  local keepalive=$1 seconds=${2:-20} ready="$WINEPREFIX/.kq-session"
  rm -f "$ready"
  setsid "$WINE" "$keepalive" "$(echo "Z:$ready" | tr / '\\')" </dev/null >/dev/null 2>&1 &
  KQ_SESSION_PID=$!
  local i
  for i in $(seq $((seconds * 10))); do [ -f "$ready" ] && return 0; sleep 0.1; done
  echo "the keep-alive Wine session did not start" >&2
  return 1
}

kq_session_stop() {
  if [ -n "${KQ_SESSION_PID:-}" ]; then
    kill "$KQ_SESSION_PID" 2>/dev/null
    wait "$KQ_SESSION_PID" 2>/dev/null
    # A program that never ends (a crashed service's debugger, say) must not outlive the run.
    timeout 30 "$WINESERVER" -w 2>/dev/null || { "$WINESERVER" -k 2>/dev/null; timeout 10 "$WINESERVER" -w 2>/dev/null; }
    kq_prefix_kill_leftovers
  fi
  KQ_SESSION_PID=
}

# The processes whose environment names the prefix $1: every Wine program started on it (and
# the shells that started them).
kq_prefix_pids() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}; pid=${pid%/environ}
    tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "WINEPREFIX=$1" && echo "$pid"
  done
}

# Kills the Wine programs still running on $WINEPREFIX. A program whose Wine server has gone
# no longer answers to wineserver -k and would wait forever.
kq_prefix_kill_leftovers() {
  local pid program
  for pid in $(kq_prefix_pids "$WINEPREFIX"); do
    program=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" | head -n 1)
    case "${program,,}" in
      */qemu-i386-static | */wine | */wine64 | */wineserver | */wineserver64 | *.exe) kill -9 "$pid" 2>/dev/null ;;
    esac
  done
}

# Adds up the counts of CTest's JUnit files: prints "PASSED FAILED".
kq_junit_counts() {
  python3 - "$@" <<'EOF'
import sys, xml.etree.ElementTree as ET
passed = failed = 0
for name in sys.argv[1:]:
    try:
        suite = ET.parse(name).getroot()
    except (OSError, ET.ParseError):
        continue
    for case in suite.iter("testcase"):
        status = case.get("status", "run")
        if case.find("failure") is not None or case.find("error") is not None or status == "fail":
            failed += 1
        elif case.find("skipped") is None and status not in ("notrun", "disabled"):
            passed += 1
print(passed, failed)
EOF
}
