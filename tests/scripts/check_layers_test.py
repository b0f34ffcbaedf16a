#!/usr/bin/env python3
"""Runs scripts/check-layers over small trees of its own and checks what it accepts and refuses."""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("VELKOR_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(SOURCE, "scripts", "check-layers")

ROOMS = """# bottom first
base:
engine: base
engine/draw: base engine
game: base engine
"""


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.write("cmake/rooms.txt", ROOMS)
        self.write("src/base/Clock.hpp", "#pragma once\n")
        self.write("src/engine/Step.hpp", '#include "base/Clock.hpp"\n')
        # A subfolder that is no room belongs to the room around it.
        self.write("src/engine/levels/Table.cpp", '#include "engine/Step.hpp"\n#include <vector>\n')
        self.write("src/engine/draw/Scene.cpp", '#include "engine/Step.hpp"\n#include "base/Clock.hpp"\n')
        self.write("src/game/Session.cpp", '#include "engine/draw/Scene.hpp"\n#include "missing/Header.hpp"\n')

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def run_check(self, *args):
        done = subprocess.run([sys.executable, CHECK, "--root", self.root, *args],
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_a_tree_that_looks_down_passes_and_prints_its_matrix(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn("every include looks down", out)
        # One include from engine/draw into base and one into engine; none into itself.
        self.assertRegex(out, r"engine/draw\s+1\s+1\s+\.")

    def test_faulty_includes_fail_with_file_and_line(self):
        cases = [
            ("src/base/Up.cpp", '#include <string>\n#include "engine/Step.hpp"\n',
             "src/base/Up.cpp:2: base includes engine/Step.hpp (engine is above it)"),
            ("src/engine/UpIntoNested.cpp", '#include "engine/draw/Scene.cpp"\n',
             "engine includes engine/draw/Scene.cpp (engine/draw is above it)"),
            ("src/game/Unlinked.cpp", '#include "engine/draw/Scene.cpp"\n',
             "game includes engine/draw/Scene.cpp (engine/draw is missing from the line of game"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                self.write(path, text)
                code, out = self.run_check("--quiet")
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                os.remove(os.path.join(self.root, path))

    def test_a_file_in_no_room_fails(self):
        self.write("src/stray/Lost.cpp", "")
        code, out = self.run_check("--quiet")
        self.assertEqual(code, 1)
        self.assertIn("src/stray/Lost.cpp: in no room", out)

    def test_a_room_naming_a_room_above_it_is_refused(self):
        self.write("cmake/rooms.txt", "base: engine\nengine:\n")
        code, out = self.run_check()
        self.assertNotEqual(code, 0)
        self.assertIn("base names engine, which is not listed before it", out)

    def test_the_allowlist_lets_known_includes_pass_and_only_new_ones_fail(self):
        self.write("src/base/Up.cpp", '#include "engine/Step.hpp"\n#include "game/Session.cpp"\n')
        allow = os.path.join(self.root, "allow.txt")
        code, out = self.run_check("--write-allow", allow)
        self.assertEqual(code, 0, out)
        with open(allow, encoding="utf-8") as f:
            entries = [l.strip() for l in f if l.strip() and not l.startswith("#")]
        self.assertEqual(entries, ["src/base/Up.cpp -> engine/Step.hpp", "src/base/Up.cpp -> game/Session.cpp"])

        code, out = self.run_check("--allow", allow)
        self.assertEqual(code, 0, out)
        self.assertIn("2 faulty includes are allowed", out)

        # A known include moved to another file is new there.
        self.write("src/base/Up.cpp", '#include "engine/Step.hpp"\n')
        self.write("src/base/Other.cpp", '#include "game/Session.cpp"\n')
        code, out = self.run_check("--allow", allow, "--quiet")
        self.assertEqual(code, 1, out)
        self.assertIn("src/base/Other.cpp:1: base includes game/Session.cpp", out)
        self.assertNotIn("src/base/Up.cpp:1", out)
        self.assertIn("src/base/Up.cpp -> game/Session.cpp no longer occurs", out)


if __name__ == "__main__":
    unittest.main()
