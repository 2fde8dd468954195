"""How the checks judge one finished run of a program: its exit status, and patterns (re.search)
that its standard output and its standard error must match."""
import re


def problems(done, status, out_patterns, err_patterns):
    """What is wrong with `done` (a subprocess.CompletedProcess of bytes), each in a few words, then
    the outputs, for a failure's message; no problems, no message. `status` None: any status but 0."""
    out = done.stdout.decode("utf-8", "replace")
    err = done.stderr.decode("utf-8", "replace")
    found = []
    if done.returncode == 0 if status is None else done.returncode != status:
        found.append(f"exit status {done.returncode}, not {'any but 0' if status is None else status}")
    found += [f"standard output does not match {p!r}" for p in out_patterns if not re.search(p, out)]
    found += [f"standard error does not match {p!r}" for p in err_patterns if not re.search(p, err)]
    return "; ".join(found) + f"\n  stdout: {out[:400]!r}\n  stderr: {err[:400]!r}" if found else ""
