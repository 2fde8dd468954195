#!/usr/bin/env bash
# The sessions of scripts/wine-session, without Wine, in a scratch build folder: a session killed
# with SIGKILL leaves no lock held and no command of it running; SIGINT and SIGTERM stop a session,
# waiting or not, with "interrupted" and 130 or 143; a session that waits names the one it waits
# for; an unrepresentable ZRK_WINE_LINGER is refused. Then scripts/run's ddprobe stage, with a
# stand-in for Wine: the file of --script opened on the caller's side and handed over as standard
# input, the component registered and ddprobe run again where it says it is not registered,
# ddprobe ended with the session however the session ends, and a session that waits for the writer
# of a FIFO given as --script stopped by SIGINT or SIGTERM with "interrupted".
set -euo pipefail
set -m   # the sessions started in the background take SIGINT as from a terminal (env resets it
         # where this script started with SIGINT ignored)
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="$(mktemp -d)"
BUILD="$WORK/build"
trap '[ ! -f "$BUILD/helpers.pid" ] || kill $(cat "$BUILD/helpers.pid") 2>/dev/null; rm -rf "$WORK"' EXIT
export ROOT ZRK_BUILD="$BUILD" ZRK_ARCH="${ZRK_ARCH:-x86_64}"
mkdir -p "$BUILD/bin"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A build whose one command writes its pid and sleeps, having started a helper that outlives it as
# Wine's service processes outlive the Wine process that starts them: in a session of its own, its
# output elsewhere, every other descriptor kept (a lock the script let it inherit stays held).
cat >"$BUILD/build.ninja" <<'NINJA'
rule slow
  command = setsid sh -c 'echo $$$$ >>helpers.pid; exec sleep 120' </dev/null >/dev/null 2>&1 & echo $$$$ >command.pid; exec sleep 60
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
runs() { [ -s "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }
gone() { ! runs "$1"; }
command_runs() { runs "$BUILD/command.pid"; }
command_gone() { gone "$BUILD/command.pid"; }
lock_free() { flock -w 5 -x "$BUILD/.session.lock" true; }
# expect_end SIGNAL STATUS ERRFILE WHAT: the exit status a session stopped by SIGNAL has, and its
# "interrupted" line.
expect_end() {
    local expected
    case "$1" in KILL) expected=137 ;; INT) expected=130 ;; TERM) expected=143 ;; esac
    [ "$2" = $expected ] || fail "$4: exit status $2, not $expected"
    [ "$1" = KILL ] || grep -qx 'scripts/[a-z]*: interrupted' "$3" || fail "$4: no 'interrupted' line"
}

# Killed, interrupted, terminated: the lock is free at once and the build's command ends; a session
# that ends by a signal it can take takes its name out of the lock file.
for signal in KILL INT TERM; do
    rm -f "$BUILD/command.pid"
    session test exclusive
    until_true 30 command_runs || fail "$signal: the build did not start"
    kill -"$signal" "$SESSION"
    status=0; { wait "$SESSION"; } 2>/dev/null || status=$?
    lock_free || fail "$signal: the lock is still held"
    until_true 10 command_gone || fail "$signal: the build's command still runs"
    expect_end $signal $status "$WORK/test.err" "$signal"
    if [ $signal != KILL ]; then
        ! grep -q 'the build failed' "$WORK/test.err" || fail "$signal: said the build failed"
        [ ! -s "$BUILD/.session.lock" ] || fail "$signal: the lock file still names $(cat "$BUILD/.session.lock")"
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
expect_end INT $status "$WORK/wait.err" "wait: interrupted while waiting"
kill -KILL "$holder"
{ wait "$holder"; } 2>/dev/null || true
until_true 30 command_runs || fail "wait: the waiting session did not go on"
kill -TERM "$waiter"
wait "$waiter" || true

# ZRK_WINE_LINGER: what wineserver -p reads as a C int.
for linger in 0 000 2147483647 4294967296 2147483648 00000000002147483648 12x; do
    status=0
    ZRK_WINE_LINGER=$linger ZRK_SCRIPT=scripts/run \
        bash -c 'source "$ROOT/scripts/machine"; source "$ROOT/scripts/wine-session"' 2>"$WORK/linger.err" ||
        status=$?
    case $linger in
        0|000|2147483647) [ $status = 0 ] || fail "ZRK_WINE_LINGER=$linger refused" ;;
        *) [ $status = 2 ] && [ -s "$WORK/linger.err" ] || fail "ZRK_WINE_LINGER=$linger not refused" ;;
    esac
done

# --- scripts/run's ddprobe stage ---------------------------------------------------------------
# The stand-in for Wine: regsvr32 registers (exit status: $FAKE/regsvr32, else 0; the registration
# holds where $FAKE/holds exists); ddprobe.exe, unregistered, says so in one line and ends with
# status 4 having read nothing, else it writes its pid, sleeps when asked, or writes its arguments,
# the script's name it was given and its standard input, then one line on standard error, and ends
# with status 3.
FAKE="$WORK/fake"
mkdir -p "$FAKE"
cat >"$FAKE/wine" <<'WINE'
#!/usr/bin/env bash
case "$1" in
    regsvr32)
        [ ! -f "$FAKE/holds" ] || touch "$FAKE/registered"
        exit "$(cat "$FAKE/regsvr32" 2>/dev/null || echo 0)" ;;
    ./ddprobe.exe)
        shift
        echo $$ >>"$FAKE/ddprobe.pids"
        if [ ! -f "$FAKE/registered" ]; then
            echo 'ddprobe: DDDataModel is not registered (ddprobe loads Z:\b\ZRKQWLV90537402.dll)' >&2
            exit 4
        fi
        [ "$1" != sleep ] || exec sleep 60
        printf '%s|' "$@"
        printf '\nscript %s, as %s\n' "${ZRK_PROBE_SCRIPT_NAME-unnamed}" "$ZRK_PROBE_AS"
        cat
        echo "ddprobe: done" >&2
        exit 3 ;;
esac
exit 9
WINE
chmod +x "$FAKE/wine"
export FAKE

# probe NAME INPUT ARGS...: a stand-in for scripts/run from its arguments on, with the stand-in for
# Wine, in the folder $WORK/caller with INPUT as standard input; its output goes to $WORK/NAME.out
# and $WORK/NAME.err.
CALLER="$WORK/caller"
mkdir -p "$CALLER/sub"
probe() {
    local name="$1" input="$2"; shift 2
    ZRK_SCRIPT=scripts/run env --default-signal=INT bash -c 'set -euo pipefail
        cd "$1"; shift
        source "$ROOT/scripts/machine"
        source "$ROOT/scripts/wine-session"
        source "$ROOT/scripts/ddprobe-stage"
        probe_args "$@"
        WINE="$FAKE/wine"
        session_lock shared
        probe_run' _ "$CALLER" "$@" <"$input" >"$WORK/$name.out" 2>"$WORK/$name.err" &
    SESSION=$!
}
# probe_ends NAME STATUS OUT ERR: the session ends with STATUS and writes OUT and ERR (exactly).
probe_ends() {
    local status=0
    wait "$SESSION" || status=$?
    [ $status = "$2" ] || fail "$1: exit status $status, not $2"
    [ "$(cat "$WORK/$1.out")" = "$3" ] || fail "$1: standard output $(cat "$WORK/$1.out"), not $3"
    [ "$(cat "$WORK/$1.err")" = "$4" ] || fail "$1: standard error $(cat "$WORK/$1.err"), not $4"
}
script='select 1 # é'
for name in rtd.txt aux.txt é.txt; do printf '%s\n' "$script" >"$CALLER/$name"; done
printf '%s\n' "$script" >"$WORK/stdin"

# Not registered: registered, said in one line with ddprobe's reason, and ddprobe run again with
# its input whole.
REGISTERING="scripts/run: registering ZRKQWLV90537402.dll: DDDataModel is not registered (ddprobe loads Z:\\b\\ZRKQWLV90537402.dll)"
touch "$FAKE/holds"
probe unregistered /dev/null check --script rtd.txt
probe_ends unregistered 3 $'check|--script|-|\nscript rtd.txt, as scripts/run\n'"$script" \
    "$REGISTERING"$'\nddprobe: done'
[ "$(wc -l <"$FAKE/ddprobe.pids")" = 2 ] || fail "unregistered: ddprobe did not run twice"
# Registered: ddprobe once, its standard error as it wrote it.
rm -f "$FAKE/ddprobe.pids"
probe registered /dev/null info
probe_ends registered 3 $'info|\nscript unnamed, as scripts/run' "ddprobe: done"
[ "$(wc -l <"$FAKE/ddprobe.pids")" = 1 ] || fail "registered: ddprobe did not run once"
# A registration that fails, or that does not hold: said, and ddprobe is not run a third time.
rm -f "$FAKE/registered" "$FAKE/holds"
echo 3 >"$FAKE/regsvr32"
probe regsvr32_fails /dev/null info
probe_ends regsvr32_fails 1 "" "$REGISTERING"$'\nscripts/run: regsvr32 did not register ZRKQWLV90537402.dll: exit status 3, the DLL was not found or could not be loaded'
rm -f "$FAKE/regsvr32"
probe not_held /dev/null info
probe_ends not_held 4 "" "$REGISTERING"$'\nddprobe: DDDataModel is not registered (ddprobe loads Z:\\b\\ZRKQWLV90537402.dll)'
touch "$FAKE/registered"

# --script FILE: opened relative to the caller's folder whatever its name, handed over as standard
# input and named as given; - is the caller's standard input. Nothing else of the arguments is read
# (ddprobe says what is wrong with them). A file that cannot be opened: one line, status 2, nothing
# run.
mkfifo "$CALLER/fifo"
cases=(
    # what|standard input|the arguments (tab-separated)|those ddprobe gets|the script's name
    "file|/dev/null|attrs	var	x	--script	rtd.txt|attrs|var|x|--script|-|rtd.txt"
    "device name|/dev/null|run	m	--script	aux.txt|run|m|--script|-|aux.txt"
    "UTF-8 name|/dev/null|check	--script	é.txt|check|--script|-|é.txt"
    "path|/dev/null|check	--script	sub/../rtd.txt|check|--script|-|sub/../rtd.txt"
    "the second to ddprobe|/dev/null|check	--script	aux.txt	--script	rtd.txt|check|--script|-|--script|rtd.txt|aux.txt"
    "standard input|$WORK/stdin|check	--script	-|check|--script|-|unnamed"
    "/dev/stdin|$WORK/stdin|check	--script	/dev/stdin|check|--script|-|/dev/stdin"
    "fifo|/dev/null|check	--script	fifo|check|--script|-|fifo"
    "no command takes it|/dev/null|info	--script	rtd.txt|info|--script|-|rtd.txt"
    "no file|$WORK/stdin|check	--script|check|--script|unnamed"
)
for case in "${cases[@]}"; do
    before=$failures
    IFS='|' read -r what input args rest <<<"$case"
    IFS=$'\t' read -ra args <<<"$args"
    [ "$what" != fifo ] || { printf '%s\n' "$script" >"$CALLER/fifo" & }
    probe script "$input" "${args[@]}"
    probe_ends script 3 "${rest%|*}|"$'\n'"script ${rest##*|}, as scripts/run"$'\n'"$script" "ddprobe: done"
    [ $failures = "$before" ] || echo "  (the case: $what)" >&2
done
probe substitution /dev/null check --script <(printf 'select 2')
probe_ends substitution 3 $'check|--script|-|\nscript /dev/fd/63, as scripts/run\nselect 2' "ddprobe: done"
rm -f "$FAKE/ddprobe.pids"
for bad in "missing.txt|No such file or directory" "sub|Is a directory"; do
    probe unreadable /dev/null check --script "${bad%%|*}"
    probe_ends unreadable 2 "" "scripts/run: cannot read ${bad%%|*}: ${bad#*|}"
done
[ ! -e "$FAKE/ddprobe.pids" ] || fail "unreadable: ddprobe ran"

# Killed, interrupted or terminated while ddprobe runs: ddprobe ends with the session. Interrupted
# or terminated while the file of --script, a FIFO, waits for its writer: "interrupted", and the
# session ends at once.
for signal in KILL INT TERM; do
    rm -f "$FAKE/ddprobe.pids"
    probe sleeping /dev/null sleep
    until_true 30 runs "$FAKE/ddprobe.pids" || fail "ddprobe, $signal: ddprobe did not start"
    kill -"$signal" "$SESSION"
    status=0; { wait "$SESSION"; } 2>/dev/null || status=$?
    until_true 10 gone "$FAKE/ddprobe.pids" || fail "ddprobe, $signal: ddprobe still runs"
    expect_end $signal $status "$WORK/sleeping.err" "ddprobe, $signal"
done
for signal in INT TERM; do
    rm -f "$FAKE/ddprobe.pids"
    probe fifo_wait /dev/null check --script fifo
    sleep 0.5
    kill -"$signal" "$SESSION"
    status=0
    until_true 5 eval '! kill -0 $SESSION 2>/dev/null' || fail "FIFO, $signal: the session still waits"
    wait "$SESSION" || status=$?
    expect_end $signal $status "$WORK/fifo_wait.err" "FIFO, $signal"
    [ ! -e "$FAKE/ddprobe.pids" ] || fail "FIFO, $signal: ddprobe ran"
done

[ $failures = 0 ] || exit 1
echo "all session cases passed"
