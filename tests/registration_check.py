#!/usr/bin/env python3
"""Registrations as the console tools meet them, in the build's prefix: ddprobe runs only where both
classes of the component are registered to the DLL beside it, and says otherwise (exit status 4),
whatever shape the registration has; hostlibs says what it registers and removes, and `/?` is its
help.

    registration_check.py <wine-run.sh> <ddprobe.exe> <component DLL> <hostlibs.exe>

The component must be registered in the build's prefix; it is again at the end, as are the host's
libraries.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

WINE_RUN, DDPROBE, DLL, HOSTLIBS = map(os.path.abspath, sys.argv[1:5])
TIMEOUT = 300  # seconds; a call that takes longer hangs
KERNEL_INFORMATION = "{3899AE38-D078-4E59-8DC9-508B63B989C5}"  # its CLSID

failures = []


def windows(path):
    """A file's path as the programs under Wine see it (the root folder is drive Z:)."""
    return "Z:" + path.replace("/", "\\")


def run(args, stdin=b""):
    done = subprocess.run([WINE_RUN, *args], input=stdin, capture_output=True, timeout=TIMEOUT)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def reg(*args):
    status, out, err = run(["reg", *args])
    if status != 0:
        raise SystemExit(f"reg {' '.join(args)}: exit status {status}: {out} {err}")


def regsvr32(*args):
    status, out, err = run(["regsvr32", "/s", *args])
    if status != 0:
        raise SystemExit(f"regsvr32 {' '.join(args)}: exit status {status}: {out} {err}")


def expect(name, args, status, out, err, stdin=b""):
    """Runs a program; `out` and `err` are patterns its whole output must match."""
    got_status, got_out, got_err = run(args, stdin)
    problems = []
    if got_status != status:
        problems.append(f"exit status {got_status}, not {status}")
    if not re.fullmatch(out, got_out):
        problems.append(f"standard output {got_out[:300]!r} does not match {out!r}")
    if not re.fullmatch(err, got_err):
        problems.append(f"standard error {got_err[:300]!r} does not match {err!r}")
    if problems:
        failures.append(f"{name} ({' '.join(os.path.basename(a) for a in args)}): " + "; ".join(problems))


def check_ddprobe():
    own = re.escape(windows(DLL))
    here = re.escape(windows(os.path.dirname(DLL)).replace("\\", "\\\\"))  # as the trace quotes it
    # Registered here: it runs, and the component it loaded is the one beside it.
    expect("registered here", [DDPROBE, "info"], 0, rf"(?ms).*^ServerPath: \"{here}\"$.*", "")

    # Not registered: a line that says so, status 4, before anything else. Neither a script on
    # standard input (refused, were it read) nor a command's work comes first; the help and a
    # usage error need no component.
    regsvr32("/u", DLL)
    not_registered = rf"ddprobe: KernelInformation and DDDataModel are not registered \(ddprobe loads {own}\)\n"
    for args, stdin in ((["info"], b""), (["check", "--script", "-"], b"jump\n"), (["bench", "--rounds", "1"], b"")):
        expect("not registered", [DDPROBE, *args], 4, "", not_registered, stdin)
    expect("help, not registered", [DDPROBE, "help"], 0, r"usage: ddprobe COMMAND \[ARGS\]\n(?s:.*)", "")
    expect("usage error, not registered", [DDPROBE, "frob"], 2, "", r"ddprobe: unknown command 'frob'.*\n")

    # Registered to another copy of the DLL: both paths named, status 4.
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(DLL))
        shutil.copyfile(DLL, copy)
        regsvr32(copy)
        elsewhere = (rf"ddprobe: KernelInformation and DDDataModel are registered to {re.escape(windows(copy))} "
                     rf"instead of {own}\n")
        expect("registered to a copy", [DDPROBE, "info"], 4, "", elsewhere)
        regsvr32("/u", copy)
    regsvr32(DLL)
    expect("registered here again", [DDPROBE, "catalogue"], 0, r"InitVariables 0x00000000\n(?s:.*)", "")

    # KernelInformation registered in another shape: a value of another type, an empty one, none
    # (the key alone): a line that names the shape, status 4; the registration mends each.
    key = rf"HKCR\CLSID\{KERNEL_INFORMATION}\InprocServer32"
    for shape, change in (("registered with a REG_DWORD value instead of a file name", ["/t", "REG_DWORD", "/d", "5"]),
                          ("registered with a REG_MULTI_SZ value instead of a file name",
                           ["/t", "REG_MULTI_SZ", "/d", windows(DLL)]),
                          ("registered with an empty file name", ["/d", ""]),
                          ("not registered", None)):
        if change:
            reg("add", key, "/ve", *change, "/f")
        else:
            reg("delete", key, "/ve", "/f")
        expect(shape, [DDPROBE, "info"], 4, "", rf"ddprobe: KernelInformation is {shape} \(ddprobe loads {own}\)\n")
        regsvr32(DLL)
        expect(f"{shape}, registered again", [DDPROBE, "info"], 0, r"(?s).*", "")


def check_hostlibs():
    libraries = [("ZRKHartTypes", "0.19", "ZRKHartTypes.tlb"), ("ZRKHartComps", "0.22", "ZRKHartComps.dll")]
    folder = windows(os.path.dirname(HOSTLIBS))
    registered = "".join(rf"registered {n} {re.escape(v)}: {re.escape(folder)}\\{re.escape(f)}\n"
                         for n, v, f in libraries)
    removed = "".join(rf"removed {n} {re.escape(v)}\n" for n, v, _ in reversed(libraries))
    absent = "".join(rf"{n} {re.escape(v)} was not registered\n" for n, v, _ in reversed(libraries))
    for word in ("/?", "-h", "--help"):
        expect(f"hostlibs {word}", [HOSTLIBS, word], 0, r"usage: hostlibs \[/u\]\n(?s:.*)", "")
    expect("hostlibs, an unknown argument", [HOSTLIBS, "/x"], 2, "",
           re.escape("hostlibs: unknown argument '/x'; usage: hostlibs [/u] ('hostlibs /?' says more)") + r"\n")
    expect("hostlibs /u", [HOSTLIBS, "/u"], 0, removed, "")
    expect("hostlibs /u again", [HOSTLIBS, "/u"], 0, absent, "")
    expect("hostlibs", [HOSTLIBS], 0, registered, "")


def main():
    try:
        check_ddprobe()
    finally:
        regsvr32(DLL)  # as it was, whatever failed
    check_hostlibs()
    for f in failures:
        print("FAIL " + f)
    print(f"registration checks done, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
