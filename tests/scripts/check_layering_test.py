#!/usr/bin/env python3
"""The layering check passes the tree's own shape and fails on each kind of wrong link."""
import importlib.util
import sys
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layering.py"
module_source = importlib.util.spec_from_file_location("check_layering", SCRIPT)
layering = importlib.util.module_from_spec(module_source)
module_source.loader.exec_module(layering)


def graph(*edges):
    return "\n".join(f'    "a" -> "b"  // {source} -> {target}' for source, target in edges)


SOUND = [
    ("vell_text", "vell_base"),
    ("vell_text", "vell_platform"),
    ("vell_text_qt", "vell_text"),
    ("vell_text_qt", "Qt6::Widgets"),
    ("vell_tools", "vell_controls"),
    ("vell_app_qt", "vell_print_qt"),
    ("app_tests", "vell_app_qt"),
    ("vell_search", "vell_text"),
]


class CheckLayering(unittest.TestCase):
    def faults(self, *extra):
        return layering.check(layering.read_edges(graph(*SOUND, *extra)))

    def test_the_sound_shape_passes(self):
        self.assertEqual(self.faults(), [])

    def test_each_wrong_link_is_named(self):
        cases = [
            (("vell_text", "vell_search"), "vell_text links vell_search, a layer above it"),
            (("vell_search", "vell_print"), "vell_search links vell_print, a peer it may not use"),
            (("vell_base", "Qt6::Core"), "vell_base is logic but links Qt6::Core"),
            (("vell_print", "vell_text_qt"), "vell_print is logic but links vell_text_qt"),
        ]
        for edge, fault in cases:
            with self.subTest(edge=edge):
                found = self.faults(edge)
                self.assertTrue(any(f.startswith(fault) for f in found), found)

    def test_qt_reached_through_another_logic_library_is_a_fault(self):
        found = self.faults(("vell_platform", "Qt6::Core"))
        self.assertIn("vell_text is logic but links vell_platform, which is or needs Qt", found)

    def test_executables_may_link_anything(self):
        self.assertEqual(self.faults(("print_tests", "Qt6::Test"), ("bench", "vell_app_qt")), [])


if __name__ == "__main__":
    unittest.main()
