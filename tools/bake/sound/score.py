"""Reads a piece of music: ABC notation in one metre and tempo, written out voice after voice.

X: is the cue's number and the file's name is the cue's name. A voice's line says who plays it, how loud (in
dB, against the other voices) and where: `V:harp level=-4 pan=-0.3 octave=-1`.
"""

import re
from dataclasses import dataclass
from fractions import Fraction


@dataclass
class Voice:
    instrument: str
    notes: str
    level: float = 0
    pan: float = 0
    octave: float = 0

    def bars(self):
        bars = re.sub(r"%.*", "", self.notes).split("|")[:-1]
        return sum(int(rest[1]) if (rest := re.search(r"Z(\d+)", bar)) else 1 for bar in bars)


@dataclass
class Score:
    number: int
    fields: dict
    voices: list

    def header(self, voice):
        return "\n".join(f"{key}:{self.fields[key]}" for key in "MLQK") + f" octave={voice.octave:.0f}"

    def seconds(self):
        beat, per_minute = self.fields["Q"].split("=")
        return float(self.voices[0].bars() * Fraction(self.fields["M"]) / Fraction(beat) * 60 / int(per_minute))


def parse_voice(text):
    line, notes = text.split("\n", 1)
    instrument, *settings = line.split("%")[0].split()
    notes = "\n".join(filter(str.strip, notes.splitlines()))  # an empty line would end the tune
    return Voice(instrument, notes, **{key: float(value) for key, value in (word.split("=") for word in settings)})


def parse(text):
    head, *voices = re.split(r"^V:", text, flags=re.MULTILINE)
    fields = dict(re.findall(r"^([A-Z]):(.*)", head, flags=re.MULTILINE))
    if not voices or not fields.keys() >= set("XMLQK"):
        raise ValueError("expected the fields X, M, L, Q and K, and then voices")
    score = Score(int(fields["X"]), fields, list(map(parse_voice, voices)))
    if len({voice.bars() for voice in score.voices}) > 1:
        lengths = ", ".join(f"{voice.instrument} {voice.bars()}" for voice in score.voices)
        raise ValueError(f"the voices differ in their number of bars: {lengths}")
    return score
