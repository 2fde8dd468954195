#!/usr/bin/env python3
"""Compiles a file of malformed item data and checks that it fails exactly where it should.

usage: malformed_items_check.py COMPILER SOURCE [COMPILER ARGS...]

Every line of SOURCE that ends in "// fault: NAME" must draw an error on that line (or an error that
a macro expanded on that line draws), and every error must be one so expected:

- a name of a fault namespace (zrk::data_fault, zrk::catalogue_fault): the call of that function in
  a constant evaluation that started there; "NAME:TEXT" where the evaluation started at an item's
  name written as text, TEXT (the compiler quotes the text byte by byte; it is read back here);
- "not-constant": a value that is not usable in a constant expression;
- names of the catalogue (frame/catalogue.h), each fault by the compiler's own message, which names
  the name: "not_in_catalogue:KIND::NAME", a name that the catalogue's constants of KIND (var,
  menus, ...) lack; "wrong_kind:KIND::NAME_as_ITEMKIND", an item's constant where a name of another
  item kind belongs ("wrong_kind:KIND_A_as_KIND_B" where a constant is handed as an argument: the message
  names the two item kinds, the caret line the constant); "name_given_twice:NAME", a name that one kind's list gives twice;
  "number_given_twice:NUMBER:SECOND:FIRST", a command number that two commands of a list are given.

The locals of a method body are checked by their types and names: "wrong_kind:A_as_B" is a local of
kind A handed where a local of kind B belongs, "misspelt_local:NAME" a use of a name the body does
not declare ("misspelt_local:NAME:MATCH": and the compiler offers the local MATCH as its close
match), "doubled_local:NAME" a second declaration of NAME, each reported at that line.
"""

import os
import re
import subprocess
import sys

EXPANSION = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+:\s+in 'constexpr' expansion of '(?P<what>.*)'$")
FAULT = re.compile(r"error: call to non-'constexpr' function 'void zrk::\w+_fault::(?P<name>\w+)\(\)'")
ERROR = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+: error: (?P<text>.*)")
MACRO = re.compile(r"^(?P<file>[^:]+):(?P<line>\d+):\d+: note: in expansion of macro")
# An item's name written as text, where the evaluation starts: each byte quoted, octal escapes.
TEXT = re.compile(r"^zrk::(?:CatalogueName<zrk::\w+>|VarName)\(\(\(const wchar_t\*\)\"(?P<bytes>(?:[^\"\\]|\\.)*)\"\)\)$")
# Faults of the catalogue's names, by the compiler's own message.
NOT_IN_CATALOGUE = re.compile(r"^'(?P<name>\w+)' is not a member of 'zrk::(?P<kind>\w+)'")
WRONG_KIND = re.compile(
    r"^could not convert 'zrk::(?P<kind>\w+)::(?P<name>\w+)' from '[^']*' to '(?:zrk::)?CatalogueName<zrk::(?P<to>\w+)>'")
# An item's constant handed as an argument where a name of another kind belongs: the message names
# the two kinds (the compiler's caret line shows the constant).
WRONG_KIND_ARGUMENT = re.compile(
    r"^cannot convert '(?:zrk::)?CatalogueName<zrk::(?P<from>\w+)>' to '(?:zrk::)?CatalogueName<zrk::(?P<to>\w+)>'")
# Said once more, with the name, by the next error at the same line.
WRONG_KIND_COMPANION = re.compile(r"^conversion from '(?:zrk::)?CatalogueName<[^']*' to non-scalar type")
NAME_TWICE = re.compile(r"^redefinition of 'constexpr const (?:zrk::)?CatalogueName<zrk::\w+> [\w:{}]*::(?P<name>\w+)'")
NUMBER_TWICE = re.compile(r"^conflicting declaration '[\w:{}]*::(?P<second>\w+)\* [\w:{}]*::number_(?P<number>\d+)'")
PREVIOUS = re.compile(r"note: previous declaration as '[\w:{}]*::(?P<first>\w+)\* [\w:{}]*::number_\d+'")
# Faults of a body's locals, by the compiler's own message at the line.
WRONG_KIND_LOCAL = re.compile(r"^(?:cannot convert|could not convert) .*LocalKind::")
MISSPELT = re.compile(r"^'(?P<name>\w+)' was not declared in this scope(?:; did you mean '(?P<match>\w+)'\?)?")
DOUBLED = re.compile(r"^(?:redefinition of|conflicting declaration) '[^']*::(?P<name>\w+)'")


# Each fault of the catalogue's names: the compiler's message, and the mark it gives.
NAME_FAULTS = [
    (NOT_IN_CATALOGUE, "not_in_catalogue:{kind}::{name}"),
    (WRONG_KIND, "wrong_kind:{kind}::{name}_as_{to}"),
    (WRONG_KIND_ARGUMENT, "wrong_kind:{from}_as_{to}"),
    (NAME_TWICE, "name_given_twice:{name}"),
]


def name_fault(text):
    for pattern, mark in NAME_FAULTS:
        m = pattern.match(text)
        if m:
            return mark.format(**m.groupdict())
    return None


def local_fault(text):
    if WRONG_KIND_LOCAL.match(text):
        kinds = re.findall(r"LocalKind::(\w+)", text)
        return f"wrong_kind:{kinds[0]}_as_{kinds[-1]}"
    m = MISSPELT.match(text)
    if m:
        return "misspelt_local:" + m.group("name") + (":" + m.group("match") if m.group("match") else "")
    m = DOUBLED.match(text)
    if m:
        return "doubled_local:" + m.group("name")
    return None


def text_of(quoted):
    """The text that the compiler quotes byte by byte: a wide string, whose every other byte is 0."""
    raw = re.sub(r"\\([0-7]{1,3})", lambda m: chr(int(m.group(1), 8)), quoted)
    return raw.replace("\0", "")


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
    text = None  # the item's name written as text at which it started, if any
    pending = None  # a fault reported in a header, waiting for the line of SOURCE that expanded it
    lines = output.splitlines()
    for i, line in enumerate(lines):
        m = EXPANSION.match(line)
        if m:
            if os.path.basename(m.group("file")) == name:
                started, text = int(m.group("line")), None
            quoted = TEXT.match(m.group("what"))
            if quoted:
                text = text_of(quoted.group("bytes"))
            continue
        m = FAULT.search(line)
        if m:
            faults.add((started, m.group("name") + (f":{text}" if text else "")))
            started = text = None
            continue
        m = MACRO.match(line)
        if m and pending and os.path.basename(m.group("file")) == name:
            faults.add((int(m.group("line")), pending))
            pending = None
            continue
        m = ERROR.match(line)
        if not m:
            continue
        here = int(m.group("line")) if os.path.basename(m.group("file")) == name else None
        message = m.group("text")
        number = NUMBER_TWICE.match(message)
        if number:
            first = next((p.group("first") for p in map(PREVIOUS.search, lines[i + 1:i + 10]) if p), "?")
            pending = f"number_given_twice:{number.group('number')}:{number.group('second')}:{first}"
            if here is not None:
                faults.add((here, pending))
                pending = None
        elif here is not None and "is not usable in a constant expression" in message:
            faults.add((here, "not-constant"))
        elif here is not None and name_fault(message):
            faults.add((here, name_fault(message)))
        elif here is not None and WRONG_KIND_COMPANION.match(message):
            pass
        elif here is not None and local_fault(message):
            faults.add((here, local_fault(message)))
        else:
            others.append(line)
        started = text = None
    if pending:
        others.append(f"{pending}, expanded at no line of {name}")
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
