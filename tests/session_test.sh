#!/usr/bin/env bash
# The sessions of scripts/wine-session, without Wine, in a scratch build folder: a session killed
# with SIGKILL leaves no lock held and no command of it running; SIGINT and SIGTERM stop a session,
# waiting or not, with "interrupted" and 130 or 143; a session that waits names the one it waits
# for; an unrepresentable ZRK_WINE_LINGER is refused; the registry check reads the prefix's
# registry file.
set -euo pipefail
set -m   # the sessions started in the background take SIGINT as from a terminal (env resets it
         # where this script started with SIGINT ignored)
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export ROOT BUILD="$WORK/build" ZRK_ARCH="${ZRK_ARCH:-x86_64}"
mkdir -p "$BUILD"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A build whose one command writes its pid and sleeps.
cat >"$BUILD/build.ninja" <<'NINJA'
rule slow
  command = echo $$$$ >command.pid; exec sleep 60
build out: slow
NINJA

# session NAME MODE: a stand-in for scripts/test (MODE exclusive) or scripts/run (shared) that
# takes the session lock and then builds; its standard error goes to $WORK/NAME.err.
session() {
    ZRK_SCRIPT="scripts/$1" env --default-signal=INT bash -c 'set -euo pipefail
        source "$ROOT/scripts/machine"
        source "$ROOT/scripts/wine-session"
        session_lock "$1"
        build_quietly out' _ "$2" 2>"$WORK/$1.err" &
    SESSION=$!
}
# until_true SECONDS COMMAND...: true once COMMAND is, false after SECONDS.
until_true() {
    local end=$((SECONDS + $1)); shift
    until "$@"; do [ $SECONDS -lt $end ] || return 1; sleep 0.1; done
}
command_runs() { [ -s "$BUILD/command.pid" ] && kill -0 "$(cat "$BUILD/command.pid")" 2>/dev/null; }
command_gone() { ! command_runs; }
lock_free() { flock -w 5 -x "$BUILD/.session.lock" true; }

# Killed, interrupted, terminated: the lock is free at once and the build's command ends.
for signal in KILL INT TERM; do
    rm -f "$BUILD/command.pid"
    session test exclusive
    until_true 30 command_runs || fail "$signal: the build did not start"
    kill -"$signal" "$SESSION"
    status=0; { wait "$SESSION"; } 2>/dev/null || status=$?
    lock_free || fail "$signal: the lock is still held"
    until_true 10 command_gone || fail "$signal: the build's command still runs"
    case "$signal" in
        KILL) expected=137 ;;
        INT)  expected=130 ;;
        TERM) expected=143 ;;
    esac
    [ $status = $expected ] || fail "$signal: exit status $status, not $expected"
    if [ $signal != KILL ]; then
        grep -qx 'scripts/test: interrupted' "$WORK/test.err" || fail "$signal: no 'interrupted' line"
        ! grep -q 'the build failed' "$WORK/test.err" || fail "$signal: said the build failed"
    fi
done

# A session that waits names the holder, and goes on once the holder is killed.
rm -f "$BUILD/command.pid"
session test exclusive
holder=$SESSION
until_true 30 command_runs || fail "wait: the holder did not start"
rm -f "$BUILD/command.pid"
session run shared
waiter=$SESSION
until_true 30 grep -qs 'waiting for' "$WORK/run.err" || fail "wait: no waiting line"
grep -Eq "^scripts/run: waiting for scripts/test[^(]* \(pid $holder, since [0-9:]{8}\) to finish with " \
    "$WORK/run.err" || fail "wait: the waiting line does not name the holder: $(cat "$WORK/run.err")"
# ... and one that waits stops at once when interrupted.
session wait shared
until_true 30 grep -qs 'waiting for' "$WORK/wait.err" || fail "wait: the second session does not wait"
kill -INT "$SESSION"
status=0; wait "$SESSION" || status=$?
[ $status = 130 ] || fail "wait: interrupted while waiting, exit status $status, not 130"
kill -KILL "$holder"
{ wait "$holder"; } 2>/dev/null || true
until_true 30 command_runs || fail "wait: the waiting session did not go on"
kill -TERM "$waiter"
wait "$waiter" || true

# ZRK_WINE_LINGER: what wineserver -p reads as a C int.
for linger in 0 2147483647 4294967296 2147483648 12x; do
    status=0
    ZRK_WINE_LINGER=$linger ZRK_SCRIPT=scripts/run \
        bash -c 'source "$ROOT/scripts/machine"; source "$ROOT/scripts/wine-session"' 2>"$WORK/linger.err" ||
        status=$?
    case $linger in
        0|2147483647) [ $status = 0 ] || fail "ZRK_WINE_LINGER=$linger refused" ;;
        *) [ $status = 2 ] && [ -s "$WORK/linger.err" ] || fail "ZRK_WINE_LINGER=$linger not refused" ;;
    esac
done

# The registry check: both classes must name this DLL, once the server wrote the file after the
# registration.
registry_case() {  # EXPECTED(0|1) DESCRIPTION: system.reg from standard input
    local status=0
    mkdir -p "$BUILD/wineprefix"
    touch -d '-1 min' "$BUILD/wineprefix/.registered"
    cat >"$BUILD/wineprefix/system.reg"
    ZRK_SCRIPT=scripts/run bash -c 'source "$ROOT/scripts/machine"; source "$ROOT/scripts/wine-session"
        registry_names "$BUILD/bin/ZRKQWLV90537402.dll" "$WINEPREFIX/.registered"' 2>/dev/null || status=$?
    [ $status = "$1" ] || fail "registry: $2 (status $status)"
}
dll="Z:${BUILD//\//\\\\}\\\\bin\\\\ZRKQWLV90537402.dll"
key() {
    printf '[Software\\\\Classes\\\\CLSID\\\\{%s}\\\\InprocServer32] 1\n#time=1\n@="%s"\n' "$1" "$2"
    printf '"ThreadingModel"="Apartment"\n\n'
}
ki=3899AE38-D078-4E59-8DC9-508B63B989C5 dm=750EAF73-0437-4CBA-B7B6-0C5CCF6AE867
{ key $ki "$dll"; key $dm "$dll"; } | registry_case 0 "both classes name the DLL"
{ key $ki "$dll"; } | registry_case 1 "one class removed"
{ key $ki "$dll"; key $dm 'Z:\\elsewhere\\ZRKQWLV90537402.dll'; } |
    registry_case 1 "one class names another file"
: | registry_case 1 "no class"
touch -d '-2 min' "$BUILD/wineprefix/system.reg"
[ "$(ZRK_SCRIPT=scripts/run bash -c 'source "$ROOT/scripts/machine"; source "$ROOT/scripts/wine-session"
     registry_names x "$WINEPREFIX/.registered" && echo trusted')" = trusted ] ||
    fail "registry: a file older than the registration is not taken as stale"

[ $failures = 0 ] || exit 1
echo "all session cases passed"
