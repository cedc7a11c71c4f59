"""A faulty drawing stops the bake with its file, its number and the reason."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

from bakers import stages  # noqa: E402
from job import SourceError  # noqa: E402


class StageSources(unittest.TestCase):
    def test_a_drawing_becomes_chunks(self):
        self.assertEqual(
            stages.encode_stage("-5 1- _ | . 3 .\n#  =12 9/ | . . 2\n"),
            {"stage": "ab99999" "0ab9999" + "9" * 35, "special": "01m001" "11f012" "12w009",
             "target": "00-05", "answer": "013" "122"})

    def test_faults_are_named(self):
        for board, reason in [
            (". 1", "a | and the answer"),
            (". 1 | .", "differ in size"),
            (r". 1 | . .\n. | .", "differ in length"),
            (". 1000 | . .", "unknown sign '1000'"),
            (". 1 | . 1", "cannot stand in row 1, column 2"),
            (". 1 | 8 .", "cannot stand in row 1, column 1"),
            (". =2 | 1 .", "without a target"),
        ]:
            with self.subTest(board), tempfile.TemporaryDirectory() as assets:
                source = Path(assets, "stages/chapters/3.yaml")
                source.parent.mkdir(parents=True)
                source.write_text(f'{{lv: 1, map: 1, clear: 1, stages: [board: ". 1 | 1 .", board: "{board}"]}}')
                with self.assertRaises(SourceError) as caught:
                    stages.jobs(Path(assets))
                self.assertIn(f"{source}: board 2: ", str(caught.exception))
                self.assertIn(reason, str(caught.exception))

    def test_a_pattern_needs_a_target(self):
        with tempfile.TemporaryDirectory() as assets:
            source = Path(assets, "stages/extra/3.yaml")
            source.parent.mkdir(parents=True)
            source.write_text('{patterns: ["T o .\\no . .\\n. . .", "o o .\\no . .\\n. . ."], limits: []}')
            with self.assertRaises(SourceError) as caught:
                stages.jobs(Path(assets))
            self.assertIn(f"{source}: board 2: a board without a target", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
