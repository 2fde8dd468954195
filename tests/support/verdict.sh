#!/bin/sh
# How ctest runs a Windows program of the build and judges it: through the build's Wine wrapper,
# its exit status as it ends, and a line "PROGRAM: exit status N" when that is not 0 (so that a
# test that judges the output alone, whose exit status ctest ignores, fails too). With --gtest, a
# GoogleTest program must also reach its summary: one that ends before it, however it ends (a
# crash, exit(0) or ExitProcess in a test), fails with the line "PROGRAM: ended before
# GoogleTest's summary".
#     verdict.sh [--gtest] <wine-run.sh> PROGRAM [ARGUMENTS]
set -u
summary=
if [ "$1" = --gtest ]; then summary=1; shift; fi
wine_run=$1
shift
name=${1##*/}
if [ -n "$summary" ]; then
    # GoogleTest rewrites the file TEST_PREMATURE_EXIT_FILE names when its tests start and removes
    # it after its summary; made here beforehand, it also stays when the program ends before that.
    mark=$(mktemp) || exit 2
    case $mark in /*) ;; *) mark=$PWD/$mark ;; esac
    trap 'rm -f "$mark"' EXIT
    TEST_PREMATURE_EXIT_FILE="Z:$mark"
    export TEST_PREMATURE_EXIT_FILE
fi
"$wine_run" "$@"
status=$?
[ $status = 0 ] || echo "$name: exit status $status" >&2
if [ -n "$summary" ] && [ -e "$mark" ]; then
    echo "$name: ended before GoogleTest's summary" >&2
    [ $status != 0 ] || status=1
fi
exit $status
