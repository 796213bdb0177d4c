#!/usr/bin/env python3
"""Refuses a source file under src/ that includes a folder to its right.

Each folder of src/ is a layer that includes only itself and the layers to its
left; the folders that share a rank do not include each other:

    framework < platform < kit < services < {player, downloads, cast} < shell < screens < skins

Files directly in src/ (main.cpp) may include every layer. Usage:

    check_layers.py SRC_DIR [--stamp FILE]
    check_layers.py --ranks

--ranks prints the rank table for the build: one rank per ";"-separated
element, the folders of a rank joined by ",".

Prints one line per offending include (file:line, the include, the rule) and
exits with 1 when there is one; writes FILE (when given) only when there is
none, so a build step that depends on it runs again until the tree is clean.
"""

import os
import re
import sys

RANKS = [["framework"], ["platform"], ["kit"], ["services"], ["player", "downloads", "cast"],
         ["shell"], ["screens"], ["skins"]]
RANK = {folder: i for i, group in enumerate(RANKS) for folder in group}
PICTURE = " < ".join(g[0] if len(g) == 1 else "{" + ", ".join(g) + "}" for g in RANKS)
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def allowed(folder):
    """The layers `folder` may include: itself and every layer of a lower rank."""
    return [f for group in RANKS[:RANK[folder]] for f in group] + [folder]


def included_layer(src_dir, file_path, name):
    """The layer an include names: "shell/X.h" names shell; a path relative to
    the including file ("../shell/X.h", "X.h") names the folder it leads to
    under src/. None for anything outside the layers (Qt, the standard)."""
    parts = name.replace("\\", "/").split("/")
    if len(parts) > 1 and parts[0] in RANK:
        return parts[0]
    resolved = os.path.normpath(os.path.join(os.path.dirname(file_path), name))
    rel = os.path.relpath(resolved, src_dir).replace("\\", "/").split("/")
    if rel[0] in RANK and len(rel) > 1 and (os.path.exists(resolved) or ".." in parts):
        return rel[0]
    return None


def violations(src_dir):
    found = []
    src_dir = os.path.abspath(src_dir)
    for root, dirs, files in os.walk(src_dir):
        dirs.sort()
        rel_root = os.path.relpath(root, src_dir).replace("\\", "/")
        if rel_root == ".":
            continue  # main.cpp and the build files may use every layer
        layer = rel_root.split("/")[0]
        if layer not in RANK:
            found.append((os.path.relpath(root, src_dir), 0, "",
                          f"the folder {layer} is not a layer ({PICTURE}); add it to the rank table"))
            dirs[:] = []
            continue
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = included_layer(src_dir, path, m.group(1))
                    if target is None or target in allowed(layer):
                        continue
                    rule = (f"{layer} may include only {', '.join(allowed(layer))}" +
                            (f" ({target} shares its rank)" if RANK[target] == RANK[layer]
                             else f" ({target} lies to its right)"))
                    found.append((os.path.relpath(path, src_dir), number, m.group(1), rule))
    return found


def main(argv):
    if argv[1:2] == ["--ranks"]:
        print(";".join(",".join(group) for group in RANKS))
        return 0
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src_dir = argv[1]
    stamp = argv[argv.index("--stamp") + 1] if "--stamp" in argv else None
    found = violations(src_dir)
    for path, number, name, rule in found:
        where = f"src/{path}:{number}" if number else f"src/{path}"
        what = f': includes "{name}": ' if name else ": "
        print(f"{where}{what}{rule}", file=sys.stderr)
    if found:
        print(f"layer check: {len(found)} include(s) step up; the layers: {PICTURE}", file=sys.stderr)
        return 1
    if stamp:
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
