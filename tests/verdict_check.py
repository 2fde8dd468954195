#!/usr/bin/env python3
"""A crash or an early end is a failure, every run: a program that reads address 0, run through the
build's Wine wrapper, never ends with status 0 (Wine's debugger, which could end it so, is off);
test programs whose test crashes or ends the program, run as ctest runs the suite's programs, fail
and say which test and which exception; ddprobe, run as scripts/run runs it, ends with status 5 and
its one line when the method body's host call crashes. Each case runs many times, a few side by
side, to catch a race.

    verdict_check.py <build folder> <ZRK_ARCH> <crashing program> <cases program> -- <test runner...>

The test runner is the command that ctest puts before each test program of the suite. The component
must be registered in the build's prefix.
"""
import concurrent.futures
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
import outcome  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD, ARCH, CRASHING, CASES = sys.argv[1:5]
RUNNER = sys.argv[sys.argv.index("--") + 1:]
WINE_RUN = os.path.join(BUILD, "wine-run.sh")
TIMEOUT = 300  # seconds; a run that takes longer hangs
RUNS = 20      # of the crashing program (a race once ended 4 runs of 12 with status 0)
REPEATS = 5    # of each other case

HEX = "0x[0-9A-F]+"
ENDED = r"(?m)^verdict_cases\.exe: ended before GoogleTest's summary$"
NOTHING = r"\A\Z"

# name, command, environment, expected status (None: any but 0), patterns for standard output, for
# standard error, runs.
CHECKS = [
    ("the crashing program through wine-run.sh", [WINE_RUN, CRASHING], {}, None, [], [], RUNS),
    # The suite's runner and test main.
    *[(f"a test that {what}", [*RUNNER, CASES, "--gtest_brief=1", f"--gtest_filter=Verdict.{test}"], {}, status,
       [], patterns, REPEATS)
      for what, test, status, patterns in (
          ("reads address 0", "ReadsAddressZero", 3,
           [r"(?m)^\[  CRASHED \] Verdict\.ReadsAddressZero: exception 0xC0000005 \(access violation\) at "
            rf"verdict_cases\.exe\+{HEX}$", ENDED]),
          ("calls exit(0)", "CallsExit", 3,
           [r"(?m)^\[  EXITED  \] Verdict\.CallsExit: the program was ended during the test$", ENDED]),
          ("calls ExitProcess(0)", "EndsTheProcess", 1, [ENDED]),
          ("overflows the stack", "OverflowsTheStack", None, [ENDED]),
      )],
    ("a test that passes", [*RUNNER, CASES, "--gtest_brief=1", "--gtest_filter=Verdict.Passes"], {}, 0,
     [r"(?m)^\[  PASSED  \] 1 test\.\r?$"], [NOTHING], REPEATS),
    # ddprobe as scripts/run runs it (its own stage, sourced as scripts/run sources it), the method
    # body's second host call crashing: the trace so far, then the one line.
    ("a body's host call crashing under scripts/run run",
     ["bash", "-c", 'set -euo pipefail; source "$ROOT/scripts/machine"; source "$ROOT/scripts/wine-session"; '
                    'source "$ROOT/scripts/ddprobe-stage"; probe_args run dac_trim; probe_run'],
     {"ROOT": ROOT, "ZRK_BUILD": os.path.abspath(BUILD), "ZRK_ARCH": ARCH, "ZRK_SCRIPT": "scripts/run",
      "ZRK_PROBE_CRASH_AT": "2"}, 5,
     [r"\A.+\n"],
     [rf"\Addprobe: crashed: exception 0xC0000005 \(access violation\) at ddprobe\.exe\+{HEX}\n\Z"], REPEATS),
]

failures = []


def check_run(name, command, env, status, out_patterns, err_patterns, run):
    environment = dict(os.environ, **env)
    try:
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=environment,
                              timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        failures.append(f"{name}, run {run}: no end within {TIMEOUT} s")
        return
    problems = outcome.problems(done, status, out_patterns, err_patterns)
    if problems:
        failures.append(f"{name}, run {run}: {problems}")


def main():
    runs = [(*check[:-1], run) for check in CHECKS for run in range(1, check[-1] + 1)]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:  # a few at a time: each run starts Wine processes
        list(pool.map(lambda args: check_run(*args), runs))
    for f in failures:
        print("FAIL " + f)
    print(f"{len(runs)} runs of {len(CHECKS)} cases checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
