#!/usr/bin/env python3
"""The layer check on small fixture trees: every planted step up is refused
with the file, the line and the rule; what looks down (or sideways into Qt)
passes, and a clean tree leaves the build's stamp."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

# A tree that follows the rules; each case below adds one file to it.
CLEAN = {
    "main.cpp": '#include "skins/Skin.h"\n#include "shell/App.h"\n',
    "framework/Component.h": "#pragma once\n#include <QWidget>\n",
    "kit/Button.cpp": '#include "kit/Button.h"\n#include "framework/Component.h"\n#include "Local.h"\n',
    "kit/Button.h": "#pragma once\n",
    "kit/Local.h": "#pragma once\n",
    "services/Config.cpp": '#include "kit/Button.h"\n#include "platform/Store.h"\n',
    "platform/Store.h": "#pragma once\n",
    "downloads/Queue.cpp": '#include "services/Config.h"\n',
    "shell/App.h": '#pragma once\n#include "downloads/Queue.h"\n#include "cast/Bridge.h"\n',
    "cast/Bridge.h": "#pragma once\n",
    "skins/Skin.h": '#pragma once\n#include "screens/Home.h"\n',
    "screens/Home.h": "#pragma once\n",
}

# (file, text, the offending line, the words the refusal must hold)
STEPS_UP = [
    ("kit/Popup.cpp", '#include "kit/Button.h"\n#include "shell/App.h"\n', 2, ['"shell/App.h"', "kit may include only framework, platform, kit"]),
    ("framework/Bad.h", '#pragma once\n#include <services/Config.h>\n', 2, ["framework may include only framework"]),
    ("downloads/Engine.cpp", '#include "cast/Bridge.h"\n', 1, ["cast shares its rank"]),
    ("player/Player.cpp", '\n#  include "downloads/Queue.h"\n', 2, ["downloads shares its rank"]),
    ("services/Deep/Inner.cpp", '#include "../../shell/App.h"\n', 1, ["shell lies to its right"]),
    ("screens/Home.cpp", '#include "skins/Skin.h"\n', 1, ["screens may include only", "skins lies to its right"]),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(root, *extra):
    return subprocess.run([sys.executable, SCRIPT, root, *extra], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes_and_leaves_the_stamp(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            stamp = os.path.join(root, "checked")
            result = run_check(root, "--stamp", stamp)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stderr, "")
            self.assertTrue(os.path.exists(stamp))

    def test_each_planted_step_up_is_refused_with_file_line_and_rule(self):
        for path, text, line, words in STEPS_UP:
            with self.subTest(path=path), tempfile.TemporaryDirectory() as root:
                write_tree(root, CLEAN)
                write_tree(root, {path: text})
                stamp = os.path.join(root, "checked")
                result = run_check(root, "--stamp", stamp)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertFalse(os.path.exists(stamp))
                lines = [l for l in result.stderr.splitlines() if l.startswith("src/")]
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith(f"src/{path}:{line}: includes "), lines[0])
                for w in words:
                    self.assertIn(w, lines[0])
                self.assertIn("1 include(s) step up", result.stderr)

    def test_a_folder_outside_the_rank_table_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            write_tree(root, {"gadgets/Thing.cpp": '#include "framework/Component.h"\n'})
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/gadgets: the folder gadgets is not a layer", result.stderr)


if __name__ == "__main__":
    unittest.main()
