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

DOC = """# Architecture

| Room (bottom first) | What it holds |
|---|---|
| base | clocks |
| engine | the step |
| `engine/draw` | drawing |
| game | the session |

Some words after the table.
"""


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.write("cmake/rooms.txt", ROOMS)
        self.write("docs/architecture.md", DOC)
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
        self.assertIn("2 known faults are allowed", out)

        # A known include moved to another file is new there.
        self.write("src/base/Up.cpp", '#include "engine/Step.hpp"\n')
        self.write("src/base/Other.cpp", '#include "game/Session.cpp"\n')
        code, out = self.run_check("--allow", allow, "--quiet")
        self.assertEqual(code, 1, out)
        self.assertIn("src/base/Other.cpp:1: base includes game/Session.cpp", out)
        self.assertNotIn("src/base/Up.cpp:1", out)
        self.assertIn("src/base/Up.cpp -> game/Session.cpp no longer occurs", out)

    def test_a_forward_declaration_of_a_type_of_a_room_above_fails(self):
        self.write("src/game/Screen.hpp", "class Screen {\n public:\n  int x;\n};\n")
        self.write("src/engine/draw/Scene.hpp", "struct SceneLook : Base {};\n")
        self.write("src/engine/Hooks.hpp",
                   "namespace velkor { class Screen; }\n"
                   "struct SceneLook;\n"           # engine/draw is above engine too
                   "class Local;\nclass Local {};\n"  # its own room's type
                   "// class Screen; in a comment is no declaration\n"
                   "class Pal { friend class Screen; };\n")
        code, out = self.run_check("--quiet")
        self.assertEqual(code, 1, out)
        self.assertIn("src/engine/Hooks.hpp:1: engine declares class Screen, a type of game, which is above it", out)
        self.assertIn("src/engine/Hooks.hpp:2: engine declares struct SceneLook, a type of engine/draw", out)
        self.assertEqual(out.count("declares"), 2, out)
        # A type defined in a room at or below the header's as well is taken to be that one.
        self.write("src/base/Screen.hpp", "class Screen {};\n")
        code, out = self.run_check("--quiet")
        self.assertNotIn("declares class Screen", out)

    def test_the_room_table_must_list_the_rooms_in_their_order(self):
        cases = [
            (DOC.replace("| game | the session |\n", ""), "lacks game"),
            (DOC.replace("| base | clocks |\n", "| base | clocks |\n| ghost | nothing |\n"),
             "lists ghost, not in cmake/rooms.txt"),
            (DOC.replace("| engine | the step |\n| `engine/draw` | drawing |\n",
                         "| `engine/draw` | drawing |\n| engine | the step |\n"),
             "row 2 is engine/draw where cmake/rooms.txt has engine"),
            ("# No table\n", "no room table"),
        ]
        for text, expected in cases:
            with self.subTest(expected=expected):
                self.write("docs/architecture.md", text)
                code, out = self.run_check("--quiet")
                self.assertEqual(code, 1, out)
                self.assertIn("docs/architecture.md", out)
                self.assertIn(expected, out)

    def write_programs(self):
        """Tools, benchmarks and test folders linking rooms as this project's CMake files do."""
        self.write("tools/lint/CMakeLists.txt",
                   "add_executable(lint main.cpp)\n"
                   "target_link_libraries(lint PRIVATE lint_common)\n")
        self.write("tools/common/CMakeLists.txt",
                   "add_library(lint_common STATIC a.cpp)\n"
                   "velkor_link_rooms(lint_common PUBLIC engine)  # engine and base\n")
        self.write("tools/common/a.cpp", '#include "base/Clock.hpp"\n')
        self.write("tools/art/CMakeLists.txt",
                   "add_executable(art main.cpp)\nvelkor_room_headers(art engine/draw)\n")
        self.write("tools/art/main.cpp", '#include "engine/draw/Scene.cpp"\n')
        self.write("bench/CMakeLists.txt", "set(VELKOR_BENCH_ROOMS_step engine)\n")
        self.write("bench/step.cpp", '#include "engine/Step.hpp"\n')
        self.write("tests/CMakeLists.txt",
                   "target_link_libraries(velkor_test_support_gl PUBLIC velkor_test_support velkor_engine_draw)\n"
                   "set(VELKOR_TEST_EXTRA_ROOMS_engine_draw base)\n")
        self.write("tests/engine/levels/table_test.cpp", '#include "engine/Step.hpp"\n#include "support/TempDir.hpp"\n')
        self.write("tests/engine/scene_render_test.cpp", '#include "engine/draw/Scene.cpp"\n')
        self.write("tests/engine/draw/scene_test.cpp", '#include "base/Clock.hpp"\n')
        self.write("tests/support/Helper.hpp", '#include "game/Session.cpp"\n')

    def test_tools_benchmarks_and_tests_include_only_what_they_link(self):
        self.write_programs()
        code, out = self.run_check("--quiet")
        self.assertEqual(code, 0, out)
        cases = [
            ("tools/lint/main.cpp", '#include "engine/Step.hpp"\n#include "game/Session.cpp"\n',
             "tools/lint/main.cpp:2: lint includes game/Session.cpp (game is not linked by it)"),
            ("tools/art/other.cpp", '#include "engine/Step.hpp"\n',
             "tools/art/other.cpp:1: art includes engine/Step.hpp (engine is not linked by it)"),
            ("bench/step.cpp", '#include "engine/draw/Scene.cpp"\n',
             "bench/step.cpp:1: bench_step includes engine/draw/Scene.cpp (engine/draw is not linked by it)"),
            ("bench/unnamed.cpp", '#include "base/Clock.hpp"\n',
             "bench/unnamed.cpp:1: bench_unnamed includes base/Clock.hpp (base is not linked by it)"),
            # A render test has the GL helpers' rooms, a unit test of the same folder has not.
            ("tests/engine/step_test.cpp", '#include "engine/draw/Scene.cpp"\n',
             "tests/engine/step_test.cpp:1: tests/engine includes engine/draw/Scene.cpp"),
            ("tests/base/clock_test.cpp", '#include "engine/Step.hpp"\n',
             "tests/base/clock_test.cpp:1: tests/base includes engine/Step.hpp (engine is not linked by it)"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                self.write_programs()
                self.write(path, text)
                code, out = self.run_check("--quiet")
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertEqual(out.count(" includes "), 1, out)
                os.remove(os.path.join(self.root, path))

    def test_a_test_folder_linking_a_room_above_its_own_fails(self):
        self.write_programs()
        self.write("tests/CMakeLists.txt", "# rooms\nset(VELKOR_TEST_EXTRA_ROOMS_engine game)\n")
        self.write("tests/engine/session_test.cpp", '#include "game/Session.cpp"\n')
        code, out = self.run_check("--quiet")
        self.assertEqual(code, 1, out)
        self.assertIn("tests/CMakeLists.txt:2: tests/engine links game, above engine, the room it tests", out)
        # What the link brings in is not reported again include by include.
        self.assertNotIn("session_test.cpp", out)

        allow = os.path.join(self.root, "allow.txt")
        self.run_check("--write-allow", allow)
        with open(allow, encoding="utf-8") as f:
            self.assertIn("tests/CMakeLists.txt -> VELKOR_TEST_EXTRA_ROOMS_engine game\n", f.read())
        code, out = self.run_check("--allow", allow)
        self.assertEqual(code, 0, out)

    def test_the_allow_file_of_the_tree_is_read_without_asking(self):
        self.write("src/base/Up.cpp", '#include "engine/Step.hpp"\n')
        self.write("docs/architecture.md", "# No table\n")
        self.write("scripts/check-layers.allow",
                   "src/base/Up.cpp -> engine/Step.hpp\ndocs/architecture.md -> room table\n")
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn("2 known faults are allowed", out)


if __name__ == "__main__":
    unittest.main()
