"""How the sound bakers read lines and scores."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

from job import Job, SourceError  # noqa: E402
from sound import beats, orchestra, score, sheet, singer, studio  # noqa: E402


def spelled(text):
    return " / ".join(" ".join(beat.consonant + (beat.vowel or "_") + beat.mark for beat in phrase)
                      for phrase in beats.phrases(text))


class Voices(unittest.TestCase):
    def test_beats_follow_the_kana_and_the_punctuation(self):
        for text, expected in {
            "ちょっと、\nマーチ？！": "TO _ TO, / MA A TI?",
            "「ほんと……」えっ！": "HO N TO~ / E!",
            "……": "N~",
            "！？": "N?",
            "ーっ": "N.",
        }.items():
            self.assertEqual(spelled(text), expected)
        self.assertEqual(len(spelled("魔女３").split()), 6)

    def test_a_long_line_is_shortened_but_keeps_its_ending(self):
        sung = spelled("な" * 60 + "かしら？")
        self.assertEqual(len(sung.split()), beats.MOST_BEATS)
        self.assertTrue(sung.endswith("KA SI RA?"))
        self.assertLess(len(beats.phrases("あ……" * 20)), 7)

    def test_a_question_ends_higher_than_a_statement(self):
        def final_pitch(text):
            sound = singer.sing(text, singer.Singer(300, 1.2, 0.1, 2, 1, 0, 0))
            return np.abs(np.fft.rfft(sound[-studio.frames(0.12):, 0], studio.RATE)).argmax()

        self.assertAlmostEqual(final_pitch("うん。"), 285, delta=10)
        self.assertGreater(final_pitch("うん？"), 380)


class Faults(unittest.TestCase):
    def test_a_faulty_score_is_refused_with_the_reason(self):
        for voices, reason in {
            "V:harp\nC6 | D6 | E6 |\nV:flute\nZ2 |": "number of bars: harp 3, flute 2",
            "V:harp\nC6 | D4 | E6 |": "harp: .* time signature",
            "V:kazoo\nC6 |": "unknown instrument",
        }.items():
            with self.assertRaisesRegex(ValueError, reason):
                piece = score.parse("X:1\nM:3/4\nL:1/8\nQ:1/4=90\nK:C\n" + voices)
                orchestra.perform(piece.header(piece.voices[0]), piece.voices[0].instrument, piece.voices[0].notes)

    def test_a_cue_given_twice_names_both_sources(self):
        cues = [sheet.Cue(7, name, Job(Path(f"{name}.yaml"), [name], print)) for name in ("first", "second")]
        with self.assertRaisesRegex(SourceError, "second.yaml: cue 7 .* first.yaml"):
            sheet.sheet_job(Path(), ["sheet"], cues)


if __name__ == "__main__":
    unittest.main()
