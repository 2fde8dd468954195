#!/usr/bin/env bash
# The sessions of scripts/wine-session, without Wine, in a scratch build folder: a session killed
# with SIGKILL leaves no lock held and no command of it running; SIGINT and SIGTERM stop a session,
# waiting or not, with "interrupted" and 130 or 143; a session that waits names the live holders it
# waits for, each on one line of the lock file whatever its arguments; an unrepresentable
# ZRK_WINE_LINGER is refused. With stand-ins for Wine: a prefix whose making was killed is made
# anew; Wine's keeper serves the sessions that follow and ends ZRK_WINE_LINGER seconds after the
# last, never while one runs. Then scripts/run's ddprobe stage: the file of --script opened on the
# caller's side and handed over as standard input, the component registered and ddprobe run again
# where it says it is not registered (once for calls that meet it together), ddprobe ended with the
# session however the session ends, and a session that waits for the writer of a FIFO given as
# --script stopped by SIGINT or SIGTERM with "interrupted". Last, the scripts as a new user meets
# them in a scratch checkout: ZRK_ARCH=i686 refused where the machine runs no 32-bit code, a
# read-only checkout, and apt-get reached through sudo with its settings.
set -euo pipefail
set -m   # the sessions started in the background take SIGINT as from a terminal (env resets it
         # where this script started with SIGINT ignored)
ROOT="$(cd "$(dirname "$0")/.." && pwd -P)"
WORK="$(mktemp -d)"
BUILD="$WORK/build"
trap '[ ! -f "$BUILD/helpers.pid" ] || kill $(cat "$BUILD/helpers.pid") 2>/dev/null
      [ ! -s "$BUILD/.wine-keeper" ] || kill $(cat "$BUILD/.wine-keeper") 2>/dev/null
      rm -rf "$WORK"' EXIT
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

# session NAME MODE [ARGS...]: a stand-in for scripts/test (MODE exclusive) or scripts/run (shared)
# called with MODE and ARGS that takes the session lock and then builds; its standard error goes to
# $WORK/NAME.err.
session() {
    ZRK_SCRIPT="scripts/$1" env --default-signal=INT bash -c 'set -euo pipefail
        source "$ROOT/scripts/machine"
        source "$ROOT/scripts/wine-session"
        session_lock "$1"
        build_quietly out' _ "${@:2}" 2>"$WORK/$1.err" &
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
# The killed holder's line stays in the lock file, but no waiting line names it: one that waits now
# names the live holder alone, and its arguments, a newline among them, on one line.
rm -f "$BUILD/command.pid"
session test exclusive $'a\nb' 'c d'
until_true 30 grep -qs 'waiting for' "$WORK/test.err" || fail "dead holder: no waiting line"
[ "$(wc -l <"$WORK/test.err")" = 1 ] &&
    grep -Eq "^scripts/test: waiting for scripts/run shared \(pid $waiter, since [0-9:]{8}\) to finish with " \
        "$WORK/test.err" || fail "dead holder: the waiting line is not about the live holder: $(cat "$WORK/test.err")"
kill -TERM "$waiter"
wait "$waiter" || true
until_true 30 command_runs || fail "dead holder: the waiting session did not go on"
[ "$(wc -l <"$BUILD/.session.lock")" = 1 ] &&
    grep -qF "scripts/test exclusive \$'a\\nb' c\\ d (pid $SESSION, since " "$BUILD/.session.lock" ||
    fail "the lock file does not name the holder on one line: $(cat "$BUILD/.session.lock")"
kill -TERM "$SESSION"
wait "$SESSION" || true

# ZRK_WINE_LINGER: 0 to 2147483647 seconds.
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

# --- with a stand-in for Wine -------------------------------------------------------------------
# wineserver writes its arguments. wine: wineboot -i writes the prefix's registry and, where
# $FAKE/slow_boot exists, goes on for a minute; cmd (the keeper's Wine process) writes its pid,
# says "ready" and waits; regsvr32 registers (its calls written; exit status: $FAKE/regsvr32, else
# 0; the registration holds where $FAKE/holds exists; slow where $FAKE/slow exists); ddprobe.exe,
# unregistered, says so in one line (a second later where $FAKE/slow exists) and ends with status 4
# having read nothing, else it writes its pid, sleeps when asked, or writes its arguments, the
# script's name it was given and its standard input, then one line on standard error, and ends with
# status 3.
FAKE="$WORK/fake"
mkdir -p "$FAKE"
cat >"$FAKE/wine" <<'WINE'
#!/usr/bin/env bash
case "$1" in
    wineboot)
        [ "$2" = -i ] || exit 0
        touch "$WINEPREFIX/system.reg"
        [ ! -f "$FAKE/slow_boot" ] || exec sleep 60
        exit 0 ;;
    cmd)
        echo $$ >>"$FAKE/holder.pids"
        echo ready
        exec sleep 600 ;;
    regsvr32)
        echo "$*" >>"$FAKE/regsvr32.calls"
        [ ! -f "$FAKE/slow" ] || sleep 0.5
        [ ! -f "$FAKE/holds" ] || touch "$FAKE/registered"
        exit "$(cat "$FAKE/regsvr32" 2>/dev/null || echo 0)" ;;
    ./ddprobe.exe)
        shift
        echo $$ >>"$FAKE/ddprobe.pids"
        if [ ! -f "$FAKE/registered" ]; then
            [ ! -f "$FAKE/slow" ] || sleep 1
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
printf '#!/bin/sh\necho "$*" >>"$FAKE/wineserver.calls"\n' >"$FAKE/wineserver"
chmod +x "$FAKE/wine" "$FAKE/wineserver"
export FAKE

# prepare NAME STEP...: a stand-in for scripts/run's preparation with the stand-in for Wine, each
# STEP a command run while it prepares the build folder; its standard error goes to $WORK/NAME.err.
prepare() {
    local name="$1"; shift
    ZRK_SCRIPT=scripts/run env --default-signal=INT bash -c 'set -euo pipefail
        source "$ROOT/scripts/machine"
        source "$ROOT/scripts/wine-session"
        WINE="$FAKE/wine" WINESERVER="$FAKE/wineserver"
        session_lock shared
        prepare_lock
        for step; do $step; done' _ "$@" 2>"$WORK/$name.err" &
    SESSION=$!
}
# prepared NAME ERR: the preparation ends with status 0 and says ERR (exactly) on standard error.
prepared() {
    local status=0
    wait "$SESSION" || status=$?
    [ $status = 0 ] || fail "$1: exit status $status"
    [ "$(cat "$WORK/$1.err")" = "$2" ] || fail "$1: standard error $(cat "$WORK/$1.err"), not $2"
}

# The prefix: a making killed halfway (its registry written) is not taken as made; the next call
# ends the prefix's Wine processes, removes it and makes it anew; a made prefix is left as it is.
PREFIX="$BUILD/wineprefix"
CREATING="scripts/run: creating the Wine prefix $PREFIX"
touch "$FAKE/slow_boot"
prepare prefix_killed wine_prefix_create
until_true 30 test -f "$PREFIX/system.reg" || fail "prefix: the making did not start"
kill -KILL "$SESSION"
{ wait "$SESSION"; } 2>/dev/null || true
rm "$FAKE/slow_boot"
touch "$PREFIX/left-behind"
prepare prefix_again wine_prefix_create
prepared prefix_again "$CREATING"
grep -qx -- -k "$FAKE/wineserver.calls" && [ ! -e "$PREFIX/left-behind" ] && [ -f "$PREFIX/system.reg" ] ||
    fail "prefix: the half-made prefix was not made anew"
prepare prefix_made wine_prefix_create
prepared prefix_made ""

# Wine's keeper: started by the first session, which waits until it is ready; found by the next;
# ended at once with its Wine process (the prefix's Wine server ended by hand). Then, with a short
# ZRK_WINE_LINGER, it ends that long after the last session ended, and its Wine process with it,
# but never while a session holds the build folder.
keeper_pid() { cat "$BUILD/.wine-keeper" 2>/dev/null; }
keeper_gone() { [ ! -s "$BUILD/.wine-keeper" ] && ! kill -0 "$1" 2>/dev/null && gone "$FAKE/holder.pids"; }
export ZRK_WINE_LINGER=600
prepare keeper_first wine_start
prepared keeper_first "scripts/run: starting Wine (it stays 600 s after the last call)"
keeper=$(keeper_pid)
kill -0 "$keeper" 2>/dev/null && runs "$FAKE/holder.pids" || fail "keeper: not running after the first session"
prepare keeper_next wine_start
prepared keeper_next ""
[ "$(keeper_pid)" = "$keeper" ] || fail "keeper: the next session started another"
kill -KILL "$(cat "$FAKE/holder.pids")"
until_true 10 keeper_gone "$keeper" || fail "keeper: still runs after its Wine process ended"
rm "$FAKE/holder.pids"
export ZRK_WINE_LINGER=3
prepare keeper_held wine_start 'sleep 8'
until_true 30 test -s "$BUILD/.wine-keeper" || fail "keeper: not started again"
keeper=$(keeper_pid)
sleep 5
runs "$FAKE/holder.pids" || fail "keeper: ended while a session held the build folder"
prepared keeper_held "scripts/run: starting Wine (it stays 3 s after the last call)"
until_true 20 keeper_gone "$keeper" || fail "keeper: still runs ZRK_WINE_LINGER after the last session"
unset ZRK_WINE_LINGER

# --- scripts/run's ddprobe stage ---------------------------------------------------------------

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
# Calls that meet the component unregistered together register it once, and each answers.
rm -f "$FAKE/registered" "$FAKE/regsvr32.calls"
touch "$FAKE/holds" "$FAKE/slow"
together=()
for i in 1 2 3 4 5 6; do probe "together$i" /dev/null info; together+=("$SESSION"); done
for i in 1 2 3 4 5 6; do
    status=0; wait "${together[i - 1]}" || status=$?
    [ $status = 3 ] && grep -qx 'info|' "$WORK/together$i.out" || fail "together: call $i, exit status $status"
done
[ "$(wc -l <"$FAKE/regsvr32.calls")" = 1 ] && [ "$(cat "$WORK"/together*.err | grep -c registering)" = 1 ] ||
    fail "together: $(wc -l <"$FAKE/regsvr32.calls") registrations: $(cat "$WORK"/together*.err)"
rm "$FAKE/slow"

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

# --- the scripts as a new user meets them, in a scratch checkout -------------------------------
# Stand-ins for the package tools: dpkg-query finds a package installed only once apt-get has
# installed; apt-get and dpkg write how they were called; id says a user other than root, for whom
# sudo runs the command with an environment of its own (as sudo resets it).
CHECKOUT="$WORK/checkout"
TOOLS="$WORK/tools"
mkdir -p "$CHECKOUT/cmake" "$TOOLS"
cp -r "$ROOT/scripts" "$CHECKOUT/"
cp "$ROOT/cmake/wine.env" "$CHECKOUT/cmake/"
cat >"$TOOLS/apt-get" <<'TOOL'
#!/bin/sh
echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND-} $*" >>"$TOOLS/calls"
[ "$1" != install ] || touch "$TOOLS/installed"
TOOL
cat >"$TOOLS/dpkg" <<'TOOL'
#!/bin/sh
echo "dpkg $*" >>"$TOOLS/calls"
[ "$1" != --print-foreign-architectures ] || echo i386
TOOL
cat >"$TOOLS/dpkg-query" <<'TOOL'
#!/bin/sh
[ -f "$TOOLS/installed" ] && printf 'install ok installed'
TOOL
printf '#!/bin/sh\n[ "$1" = -u ] && echo 1000 || exec /usr/bin/id "$@"\n' >"$TOOLS/id"
printf '#!/bin/sh\nexec env -i PATH="$PATH" TOOLS="$TOOLS" "$@"\n' >"$TOOLS/sudo"
chmod +x "$TOOLS"/*
export TOOLS
# user WHAT COMMAND...: COMMAND run as a user would, with the stand-ins; its output in $WORK/user.*.
user() {
    USER_STATUS=0
    env -u ZRK_BUILD -u ZRK_SCRIPT PATH="$TOOLS:$PATH" "${@:2}" >"$WORK/user.out" 2>"$WORK/user.err" ||
        USER_STATUS=$?
    USER_CASE="$1"
}
# user_said STATUS ERR: the last call ended with STATUS, said ERR on standard error and nothing on
# standard output.
user_said() {
    [ "$USER_STATUS" = "$1" ] && [ "$(cat "$WORK/user.err")" = "$2" ] && [ ! -s "$WORK/user.out" ] ||
        fail "$USER_CASE: exit status $USER_STATUS, standard error: $(cat "$WORK/user.err")," \
             "output: $(cat "$WORK/user.out")"
}

# apt-get, through sudo, gets DEBIAN_FRONTEND.
user "sudo" "$CHECKOUT/scripts/setup"
grep -q '^DEBIAN_FRONTEND=noninteractive install ' "$TOOLS/calls" ||
    fail "sudo: apt-get install without DEBIAN_FRONTEND: $(cat "$TOOLS/calls")"
rm -rf "$CHECKOUT/build" "$TOOLS/calls" "$TOOLS/installed"

# ZRK_ARCH=i686 where this machine runs no 32-bit code: refused at once, nothing installed.
if ! ZRK_ARCH= bash -c 'ROOT="$1"; source "$1/scripts/machine"; [ "$ZRK_ARCH" = i686 ]' _ "$CHECKOUT"; then
    for script in run test setup; do
        user "i686, scripts/$script" env ZRK_ARCH=i686 "$CHECKOUT/scripts/$script"
        user_said 2 "ZRK_ARCH=i686 needs a machine that runs 32-bit code; this one runs 64-bit code only"
    done
    [ ! -e "$TOOLS/calls" ] || fail "i686: the package tools were called: $(cat "$TOOLS/calls")"
fi

# A read-only checkout: one line. Made read-only in a mount namespace of our own where that can be
# done, else by its permissions (which bind root nothing).
readonly=()
if unshare -rm true 2>/dev/null; then
    readonly=(unshare -rm sh -c 'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && exec "$@"' "$CHECKOUT")
elif [ "$(id -u)" != 0 ]; then
    chmod -R a-w "$CHECKOUT"
else
    echo "the read-only checkout not tried: no mount namespace" >&2
    readonly=(skip)
fi
if [ "${readonly[0]:-}" != skip ]; then
    for script in run test; do
        user "read-only, scripts/$script" "${readonly[@]}" "$CHECKOUT/scripts/$script"
        user_said 1 "scripts/$script: the build folder build/$ZRK_ARCH is not writable"
    done
fi
chmod -R u+w "$CHECKOUT"

[ $failures = 0 ] || exit 1
echo "all session cases passed"
