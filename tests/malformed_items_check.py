#!/usr/bin/env python3
"""Compiles a file of malformed item data and checks that it fails exactly where it should.

usage: malformed_items_check.py COMPILER SOURCE [COMPILER ARGS...]

Every line of SOURCE that ends in "// fault: NAME" must draw an error on that line: for a NAME
of a fault namespace (zrk::data_fault, zrk::catalogue_fault), the call of that function in a
constant evaluation that started there; for "not-constant", a value that is not usable in a
constant expression. Any other error fails the check.

The locals of a method body are checked by their types and names: "wrong_kind:A_as_B" is a local of
kind A handed where a local of kind B belongs, "misspelt_local:NAME" a use of a name the body does
not declare ("misspelt_local:NAME:MATCH": and the compiler offers the local MATCH as its close
match), "doubled_local:NAME" a second declaration of NAME, each reported at that line.
"""

import os
import re
import subprocess
import sys

EXPANSION = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+:\s+in 'constexpr' expansion of")
FAULT = re.compile(r"error: call to non-'constexpr' function 'void zrk::\w+_fault::(?P<name>\w+)\(\)'")
ERROR = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+: error: (?P<text>.*)")
# Faults of a body's locals, by the compiler's own message at the line.
WRONG_KIND = re.compile(r"^(?:cannot convert|could not convert) .*LocalKind::")
MISSPELT = re.compile(r"^'(?P<name>\w+)' was not declared in this scope(?:; did you mean '(?P<match>\w+)'\?)?")
DOUBLED = re.compile(r"^(?:redefinition of|conflicting declaration) '[^']*::(?P<name>\w+)'")


def local_fault(text):
    if WRONG_KIND.match(text):
        kinds = re.findall(r"LocalKind::(\w+)", text)
        return f"wrong_kind:{kinds[0]}_as_{kinds[-1]}"
    m = MISSPELT.match(text)
    if m:
        return "misspelt_local:" + m.group("name") + (":" + m.group("match") if m.group("match") else "")
    m = DOUBLED.match(text)
    if m:
        return "doubled_local:" + m.group("name")
    return None


def expected_faults(source):
    faults = set()
    with open(source, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = re.search(r"// fault: (\S+)\s*$", line)
            if m:
                faults.add((number, m.group(1)))
    return faults


def reported_faults(output, source):
    name = os.path.basename(source)
    faults, others = set(), []
    started = None  # the line of SOURCE where the constant evaluation that failed started
    for text in output.splitlines():
        m = EXPANSION.match(text)
        if m and os.path.basename(m.group("file")) == name:
            started = int(m.group("line"))
            continue
        m = FAULT.search(text)
        if m:
            faults.add((started, m.group("name")))
            started = None
            continue
        m = ERROR.match(text)
        if m:
            here = int(m.group("line")) if os.path.basename(m.group("file")) == name else None
            if here is not None and "is not usable in a constant expression" in m.group("text"):
                faults.add((here, "not-constant"))
            elif here is not None and local_fault(m.group("text")):
                faults.add((here, local_fault(m.group("text"))))
            else:
                others.append(text)
            started = None
    return faults, others


def main():
    compiler, source, *args = sys.argv[1:]
    env = dict(os.environ, LC_ALL="C")
    run = subprocess.run([compiler, "-fsyntax-only", *args, source], capture_output=True, text=True, env=env)
    expected = expected_faults(source)
    reported, others = reported_faults(run.stderr, source)
    # A mark without a close match ("misspelt_local:NAME") holds the compiler to the name only.
    reported = {(line, name if (line, name) in expected else re.sub(r"^(misspelt_local:\w+):\w+$", r"\1", name))
                for line, name in reported}
    ok = run.returncode != 0 and reported == expected and not others
    for line, name in sorted(expected - reported, key=str):
        print(f"{source}:{line}: expected the fault {name}, the compiler did not report it")
    for line, name in sorted(reported - expected, key=str):
        print(f"{source}:{line}: the compiler reported the fault {name}, not expected here")
    for text in others:
        print(f"unexpected error: {text}")
    if run.returncode == 0:
        print("the file compiled: no fault was found")
    if not ok:
        print(run.stderr[-20000:])
        return 1
    print(f"{len(expected)} malformed items, each rejected by the compiler with its fault")
    return 0


if __name__ == "__main__":
    sys.exit(main())
