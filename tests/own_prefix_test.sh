#!/usr/bin/env bash
# Every Windows program of the build runs in the build's own prefix, whatever the environment says:
# with WINEPREFIX and Wine's other settings pointing elsewhere, as a host developer's shell may
# have them, a host run through the build's wrapper still finds the component registered in the
# build's prefix and answers as usual, Wine says nothing more, and the other prefix is left as it
# was.
#     own_prefix_test.sh <wine-run.sh> <host_example.exe>
set -euo pipefail
WINE_RUN="$1" HOST="$2"
OTHER="$(mktemp -d)"
trap 'rm -rf "$OTHER"' EXIT
echo "a host developer's prefix" >"$OTHER/marker"
status=0
WINEPREFIX="$OTHER" WINEDEBUG=+all WINEDLLOVERRIDES=ole32,oleaut32=d WINEARCH=win32 \
    "$WINE_RUN" "$HOST" >"$OTHER.out" 2>"$OTHER.err" </dev/null || status=$?
failures=()
[ $status = 0 ] || failures+=("exit status $status")
[ "$(tr -d '\r' <"$OTHER.out")" = $'ManufacturerName: BREVOLANT\nDeviceName: X52 V07.01\ncompiler attributes: 0' ] ||
    failures+=("output: $(head -c 300 "$OTHER.out")")
[ ! -s "$OTHER.err" ] || failures+=("standard error: $(head -c 300 "$OTHER.err")")
[ "$(ls -A "$OTHER")" = marker ] || failures+=("the other prefix now holds: $(ls -A "$OTHER" | head)")
rm -f "$OTHER.out" "$OTHER.err"
if [ ${#failures[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${failures[@]}"
    exit 1
fi
echo "the build's own prefix, whatever the environment says"
