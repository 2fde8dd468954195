#!/usr/bin/env python3
"""The console as a user meets it: ddprobe's exit statuses, standard output and standard error for
a table of calls, run under the build's Wine (scripts/run's own part, without Wine, is in
tests/session_test.sh).

    console_check.py <wine-run.sh> <ddprobe.exe>

The component must be registered in the build's prefix.
"""
import os
import re
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
import outcome  # noqa: E402

WINE_RUN, DDPROBE = map(os.path.abspath, sys.argv[1:3])
TIMEOUT = 300  # seconds; a call that takes longer hangs

failures = []


def one_line(text):
    """A pattern for standard error holding exactly one line that matches `text` (a pattern)."""
    return r"\A" + text + r"\n\Z"


def usage(what, name="ddprobe"):
    return one_line(re.escape(f"{name}: ") + what + re.escape(f"; '{name} help' lists the commands"))


def too_large(name):
    return one_line(re.escape(f"ddprobe: {name}: the script is larger than 1 MiB (1048576 bytes), the most it may hold"))


RTD = "value sensor_1_type VT_I2 16\n"
MIB = 1048576
STATUS_OK = r"(?m)^status 0x00000000$"
RTD_READ = re.escape("IVarAttrs.GetValue() -> VT_I2 16")  # the value the script gives, as the builder reads it
NOTHING = r"\A\Z"

# name, arguments, standard input (None: none; a str: that file), files made in the call's folder,
# environment, exit status, patterns for standard output, patterns for standard error.
CASES = [
    # Help and usage errors: the help on standard output; one line on standard error, status 2.
    *[(f"help as {word}", [word], None, {}, {}, 0,
       [r"\Ausage: ddprobe COMMAND \[ARGS\]\n", r"Exit status: 0 ", r"(?m)^  attrs KIND NAME \[--script FILE\]",
        r"(?m)^  value VAR X ", r"(?m)^  abort-method NAME "], [NOTHING])
      for word in ("help", "--help", "-h")],
    ("help names the calling script", ["help"], None, {}, {"ZRK_PROBE_AS": "scripts/run"}, 0,
     [r"\Ausage: scripts/run COMMAND"], [NOTHING]),
    ("no command", [], None, {}, {}, 2, [NOTHING], [usage("a command is needed")]),
    ("unknown command", ["frob"], None, {}, {}, 2, [NOTHING], [usage("unknown command 'frob'")]),
    ("a command misspelt", ["inof"], None, {}, {}, 2, [NOTHING], [usage(r"unknown command 'inof', did you mean 'info'\?")]),
    ("attrs without a name", ["attrs", "var"], None, {}, {}, 2, [NOTHING],
     [usage("attrs needs KIND and NAME")]),
    ("attrs without a name, through scripts/run", ["attrs", "var"], None, {}, {"ZRK_PROBE_AS": "scripts/run"}, 2,
     [NOTHING], [usage("attrs needs KIND and NAME", "scripts/run")]),
    ("attrs with an option for its name", ["attrs", "var", "--script", "x"], None, {}, {}, 2, [NOTHING],
     [usage("attrs needs KIND and NAME before its options")]),
    ("run without a method", ["run"], None, {}, {}, 2, [NOTHING], [usage("run needs METHOD")]),
    ("unknown kind", ["attrs", "variable", "x"], None, {}, {}, 2, [NOTHING],
     [usage(r"attrs knows no KIND 'variable' \(var, cmd, .*\)")]),
    ("a kind misspelt", ["attrs", "mneu", "x"], None, {}, {}, 2, [NOTHING],
     [usage(r"attrs knows no KIND 'mneu', did you mean 'menu'\? \(var, cmd, .*\)")]),
    ("max-calls not a count", ["run", "m", "--max-calls", "abc"], None, {}, {}, 2, [NOTHING],
     [usage("--max-calls needs a count from 1 to 1000000000, not 'abc'")]),
    ("max-calls without a count", ["run", "m", "--max-calls"], None, {}, {}, 2, [NOTHING],
     [usage("--max-calls needs a count")]),
    ("rounds 0", ["bench", "--rounds", "0"], None, {}, {}, 2, [NOTHING],
     [usage("--rounds needs a count from 1 to 1000000000, not '0'")]),
    ("option of another command", ["check", "--rounds", "2"], None, {}, {}, 2, [NOTHING],
     [usage("check has no option '--rounds'")]),
    ("unknown option", ["catalogue", "--frob"], None, {}, {}, 2, [NOTHING], [usage("catalogue has no option '--frob'")]),
    ("extra argument", ["info", "extra"], None, {}, {}, 2, [NOTHING], [usage("info takes no argument 'extra'")]),
    ("script without a file", ["check", "--script"], None, {}, {}, 2, [NOTHING],
     [usage(r"--script needs FILE \(or - for standard input\)")]),
    ("script given twice", ["check", "--script", "-", "--script", "rtd.txt"], None, {}, {}, 2, [NOTHING],
     [usage(r"--script is given twice \(a command reads one script\)")]),

    # The catalogue leads with the Init operations.
    ("catalogue", ["catalogue"], None, {}, {}, 0,
     [r"\AInitVariables 0x00000000\n", r"(?m)^var sensor1_digital_units$"], [NOTHING]),

    # A name the host has no registration for: the answer as usual, a line naming the closest
    # registered item, status 3.
    ("unregistered variable", ["attrs", "var", "no_such_item"], None, {}, {}, 3, [STATUS_OK],
     [one_line("ddprobe: no variable named no_such_item is registered")]),
    ("a variable asked for as a command", ["attrs", "cmd", "sensor1_digital_units"], None, {}, {}, 3, [STATUS_OK],
     [one_line("ddprobe: no command named sensor1_digital_units is registered; "
               "there is a variable sensor1_digital_units")]),
    ("a name in other case", ["attrs", "var", "Sensor1_Digital_Units"], None, {}, {}, 3, [STATUS_OK],
     [one_line("ddprobe: no variable named Sensor1_Digital_Units is registered; "
               "there is a variable sensor1_digital_units")]),
    # Slips of spelling: a letter left out, one more, two swapped.
    *[(f"a name misspelt as {args[-1]}", args, None, {}, {}, 3, [r"(?m)^status 0x[0-9A-F]{8}$"],
       [one_line(re.escape(f"ddprobe: no {noun} named {args[-1]} is registered; there is a {noun} {meant}"))])
      for args, noun, meant in (
          (["attrs", "var", "sensor1_digital_unit"], "variable", "sensor1_digital_units"),
          (["run", "self_tst"], "method", "self_test"),
          (["attrs", "cmd", "read_pv_sensorr_info"], "command", "read_pv_sensor_info"),
          (["attrs", "cmd", "read_pv_snesor_info"], "command", "read_pv_sensor_info"),
      )],
    ("unregistered method", ["run", "no_such_method"], None, {}, {}, 3, [r"(?m)^status 0x[0-9A-F]{8}$"],
     [r"(?m)^ddprobe: no method named no_such_method is registered$"]),
    ("registered variable", ["attrs", "var", "sensor1_digital_units"], None, {}, {}, 0, [STATUS_OK], [NOTHING]),

    # Scripts: from standard input or a file named relative to the current folder, whatever its
    # name; comments, a byte-order mark; errors quote the line and nothing runs.
    ("script on standard input", ["attrs", "var", "sensor1_digital_units", "--script", "-"],
     b"\xef\xbb\xbfvalue sensor_1_type VT_I2 16 # a resistance thermometer\n", {}, {}, 0,
     [STATUS_OK, RTD_READ], [NOTHING]),
    *[(f"script file {name}", ["attrs", "var", "sensor1_digital_units", "--script", name], None, {name: RTD}, {}, 0,
       [STATUS_OK, RTD_READ], [NOTHING])
      for name in ("rtd.txt", "aux.txt", "nul.txt", "con.txt", "prn.txt", "com1.txt", "é.txt", "sub/../rtd.txt")],
    ("script file missing", ["check", "--script", "missing.txt"], None, {}, {}, 2, [NOTHING],
     [one_line(r"ddprobe: cannot read missing\.txt \([A-Z]:\\.*\\missing\.txt\): No such file or directory")]),
    ("script file a folder", ["check", "--script", "sub"], None, {"sub/x": ""}, {}, 2, [NOTHING],
     [one_line(r"ddprobe: cannot read sub \([A-Z]:\\.*\\sub\): Is a directory")]),
    # An error names the script (as the caller named it, else the file, else standard input) and
    # the line.
    ("value out of its type's range", ["check", "--script", "-"], b"select 1\nvalue v VT_I2 70000 # big\n", {}, {}, 2,
     [NOTHING], [one_line(re.escape("standard input:2: out of range for VT_I2 (-32768 to 32767): "
                                    "value v VT_I2 70000 # big"))]),
    ("variable given twice", ["run", "m", "--script", "-"], b"value v 1\nmissing v\n", {}, {}, 2, [NOTHING],
     [one_line(re.escape("standard input:2: variable v is given on line 1 already: missing v"))]),
    ("a long line of odd bytes", ["check", "--script", "-"], b"jump \x01\xff" + b"y" * 50 + b"\n", {}, {}, 2,
     [NOTHING], [one_line(re.escape("standard input:1: unknown directive: jump \\x01\\xFF" + "y" * 33 + "..."))]),
    ("an error in a file", ["run", "m", "--script", "sub/../bad.txt"], None, {"bad.txt": "# fine\nselect\n"}, {}, 2,
     [NOTHING], [one_line(re.escape("sub/../bad.txt:2: not of the form 'select N': select"))]),
    ("an error in a script named by its caller", ["attrs", "var", "x", "--script", "-"], b"ack 1\nack one\n", {},
     {"ZRK_PROBE_SCRIPT_NAME": "my dir/é.txt"}, 2, [NOTHING],
     [one_line(re.escape("my dir/é.txt:2: not a number: ack one"))]),
    # A script holds at most 1 MiB; no more than that is read of a larger one.
    ("a script of 1 MiB", ["attrs", "var", "sensor1_digital_units", "--script", "-"],
     RTD.encode() + b"#" * (MIB - len(RTD) - 1) + b"\n", {}, {}, 0, [STATUS_OK, RTD_READ], [NOTHING]),
    ("a script of 1 MiB and a byte", ["attrs", "var", "sensor1_digital_units", "--script", "-"],
     RTD.encode() + b"#" * (MIB - len(RTD)) + b"\n", {}, {}, 2, [NOTHING], [too_large("standard input")]),
    ("standard input without end", ["check", "--script", "-"], "/dev/zero", {}, {"ZRK_PROBE_SCRIPT_NAME": "/dev/zero"},
     2, [NOTHING], [too_large("/dev/zero")]),
    ("a file without end", ["check", "--script", "/dev/zero"], None, {}, {}, 2, [NOTHING], [too_large("/dev/zero")]),
]


def check_call(name, args, stdin, files, env, status, out_patterns, err_patterns):
    with tempfile.TemporaryDirectory() as folder:
        for path, text in files.items():
            full = os.path.join(folder, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        environment = {k: v for k, v in os.environ.items() if k not in ("ZRK_PROBE_AS", "ZRK_PROBE_SCRIPT_NAME")}
        environment.update(env)
        try:
            if isinstance(stdin, str):
                with open(stdin, "rb") as f:
                    done = subprocess.run([WINE_RUN, DDPROBE, *args], stdin=f, capture_output=True, cwd=folder,
                                          env=environment, timeout=TIMEOUT)
            else:
                done = subprocess.run([WINE_RUN, DDPROBE, *args], input=stdin or b"", capture_output=True, cwd=folder,
                                      env=environment, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            failures.append(f"{name}: no end within {TIMEOUT} s")
            return
    problems = outcome.problems(done, status, out_patterns, err_patterns)
    if problems:
        failures.append(f"{name} (ddprobe {' '.join(args)}): {problems}")


def main():
    # The calls run side by side, a few at a time: each one starts a Wine process.
    threads = [threading.Thread(target=check_call, args=case) for case in CASES]
    running = []
    for t in threads:
        t.start()
        running.append(t)
        if len(running) >= 4:
            running.pop(0).join()
    for t in running:
        t.join()
    for f in failures:
        print("FAIL " + f)
    print(f"{len(CASES)} console calls checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
