#!/usr/bin/env python3
"""Reads the leak reports of a leak run (ASan's log_path files) and fails when
a leak has a frame in our own sources.

    leak_report.py SOURCE_DIR LOG_DIR

A leak whose every frame lies in a system library (fonts, the GPU stack, Qt's
own caches) is counted but not held against us: those are the libraries'
one-time allocations, freed by the process ending.
"""
import pathlib
import re
import sys


def leaks(text):
    """The leak blocks of one report: (headline, frames)."""
    block = None
    for line in text.splitlines():
        if re.match(r"^(Direct|Indirect) leak of ", line):
            if block:
                yield block
            block = (line.strip(), [])
        elif block is not None and re.match(r"^\s+#\d+ ", line):
            block[1].append(line.strip())
        elif block is not None and not line.strip():
            yield block
            block = None
    if block:
        yield block


def ours_in(frame, source):
    """Whether a frame's file is in our sources: given whole, or relative to
    a build folder beside them ("../src/...", as the compiler saw it)."""
    return str(source) + "/" in frame or re.search(r"\s\.\./" + re.escape(source.name) + "/", frame) is not None


def main():
    source, logs = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    ours, others, files = [], 0, 0
    for log in sorted(logs.glob("asan*")):
        files += 1
        for headline, frames in leaks(log.read_text(errors="replace")):
            if any(ours_in(frame, source) for frame in frames):
                ours.append((log.name, headline, frames))
            else:
                others += 1
    for name, headline, frames in ours:
        print(f"{name}: {headline}")
        for frame in frames:
            print("    " + frame)
    print(f"{files} reports, {len(ours)} leaks with a frame in {source}, {others} in system libraries only")
    return 1 if ours else 0


if __name__ == "__main__":
    sys.exit(main())
