#!/usr/bin/env python3
"""Reads ThreadSanitizer logs and fails on any report with the project's own code on both sides.

usage: tsan_reports.py ROOT LOG...

A side of a data race is one of its two accesses; a report of another kind (a thread leak, a lock-order
inversion, a call that is not signal-safe) has one side, its first stack. A side belongs to the project
when the frame that made the access is in the project's sources (src/, tests/, tools/ below ROOT). That
frame is the first one past the sanitizer's interceptors (memmove, free, ...) and the standard and Qt
headers inlined into the caller; an access made inside a Qt library is Qt's side, as Qt is not built with
ThreadSanitizer and its own locks are invisible to it. Prints a count of each and every failing report.
"""
import os
import re
import sys

FRAME = re.compile(r"^\s+#\d+ (?P<function>.*?) (?P<location>\S+) \((?P<module>[^+)]+)")
ACCESS = re.compile(r"^\s+(Previous |Atomic )*(read|write|Read|Write)", re.IGNORECASE)


def frames(stack):
    return [m for m in (FRAME.match(line) for line in stack) if m]


def acting_frame(stack):
    """The frame that made the access: past interceptors and inlined headers."""
    for frame in frames(stack):
        location = frame.group("location")
        if location == "<null>" and not frame.group("module").startswith("lib"):
            continue  # an interceptor of the sanitizer runtime, linked into the program
        if location.startswith("/usr/include/") or "/include/c++/" in location:
            continue  # a standard or Qt header, inlined where the project called it
        return frame
    return None


def is_project_side(stack, project):
    frame = acting_frame(stack)
    return frame is not None and frame.group("location").startswith(project)


def stacks_of(lines):
    """The report's stacks: each begins at a line indented by two spaces that is not a frame."""
    stacks, current = [], None
    for line in lines[1:]:
        if line.startswith("  ") and not line.startswith("   ") and not FRAME.match(line):
            current = [line]
            stacks.append(current)
        elif current is not None:
            current.append(line)
    return stacks


def main():
    root, logs = sys.argv[1], sys.argv[2:]
    project = tuple(os.path.join(root, d) + "/" for d in ("src", "tests", "tools"))
    failing, others = [], 0
    for log in logs:
        with open(log, errors="replace") as f:
            text = f.read()
        if "ThreadSanitizer: CHECK failed" in text:
            failing.append((os.path.basename(log), "the runtime failed a check and ended the process"))
        for report in text.split("==================")[1:]:
            lines = report.strip("\n").splitlines()
            if not lines or "WARNING: ThreadSanitizer" not in lines[0]:
                continue
            stacks = stacks_of(lines)
            if "data race" in lines[0]:
                sides = [s for s in stacks if ACCESS.match(s[0])][:2]
            else:
                sides = stacks[:1]
            if sides and all(is_project_side(s, project) for s in sides):
                failing.append((os.path.basename(log), "\n".join(lines[:60])))
            else:
                others += 1
    print(f"ThreadSanitizer: {len(failing)} reports with the project's code on both sides, "
          f"{others} with a side inside Qt or the system")
    for log, body in failing:
        print(f"--- {log}\n{body}\n", file=sys.stderr)
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
