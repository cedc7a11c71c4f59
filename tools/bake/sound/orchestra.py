"""Plays one voice of ABC notation on an instrument of the General MIDI bank."""

import re
import tempfile
from pathlib import Path

import numpy as np

from job import run_tool
from sound.studio import RATE

BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

INSTRUMENTS = {
    "celesta": 8, "music-box": 10, "marimba": 12, "cello": 42, "pizzicato": 45, "harp": 46,
    "timpani": 47, "strings": 48, "slow-strings": 49, "choir": 52, "horn": 60, "oboe": 68, "english-horn": 69,
    "bassoon": 70, "clarinet": 71, "flute": 73, "woodblock": 115,
}


def to_midi(header, instrument, notes, path):
    """`header` holds the fields from M: to K:. Any warning, such as a bar of the wrong length, is a fault."""
    if instrument not in INSTRUMENTS:
        raise ValueError(f"unknown instrument {instrument}")
    tune = path.with_suffix(".abc")
    tune.write_text(f"X:1\nT:{instrument}\n%%propagate-accidentals octave\n{header}\n"
                    f"%%MIDI program {INSTRUMENTS[instrument]}\n{notes}\n", encoding="utf-8")
    report = run_tool(["abc2midi", tune, "-o", path]).decode(errors="replace")
    if complaint := re.search(r"(?:Warning|Error).*? : (.*)", report):
        raise ValueError(f"{instrument}: {complaint[1]}")


def perform(header, instrument, notes):
    """The voice as dry stereo sound, with the ring of its last notes."""
    with tempfile.TemporaryDirectory() as scratch:
        midi, raw = Path(scratch) / "voice.mid", Path(scratch) / "voice.raw"
        to_midi(header, instrument, notes, midi)
        run_tool(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}",
                  "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "--audio-file-type=raw",
                  "--audio-file-format=float", f"--fast-render={raw}", BANK, midi])
        return np.fromfile(raw, np.float32).reshape(-1, 2)
