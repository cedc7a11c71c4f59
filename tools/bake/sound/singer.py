"""Sings a line: a soft tone whose overtones take the shape of each beat's vowel."""

import random
from dataclasses import dataclass

import numpy as np

from sound import studio
from sound.beats import CATCH, HUM, phrases

STEP = 120  # frames between two settings of the throat
HIGHEST_OVERTONE = 4200  # Hz; anything above only buzzes

# The first three resonances of a grown man's mouth, in Hz.
FORMANTS = {
    "A": (760, 1220, 2600), "I": (300, 2200, 2950), "U": (340, 1300, 2350), "E": (480, 1900, 2550),
    "O": (480, 820, 2550), HUM: (250, 600, 2200),
}
FORMANT_WIDTHS = np.array([130, 170, 240])
FORMANT_STRENGTHS = np.array([1, 0.7, 0.35])

# How a beat opens: (the mouth's shape, or None for its own vowel; how much voice; how much hiss).
OPENINGS = {consonant: opening for consonants, opening in {
    "KTP": (None, 0, 0.4), "S": (None, 0, 1), "H": (None, 0.1, 0.3), "Z": ("U", 0.3, 0.6), "GDBV": (HUM, 0.15, 0),
    "NM": (HUM, 0.5, 0), "R": ("E", 0.35, 0), "Y": ("I", 0.55, 0), "W": ("U", 0.5, 0),
}.items() for consonant in consonants}
PLAIN_OPENING = (None, 0.7, 0)

# How a phrase ends: (its last beat's length in beats, the semitones it slides, the beats of rest after it).
ENDINGS = {"?": (2.2, 7, 1.4), "!": (1.8, 2, 1.2), "~": (2.8, -2, 2), ".": (1.9, -1, 1.6), ",": (1.4, 0, 1)}

SCALE = (-5, -3, 0, 2, 4, 7, 9)  # pentatonic, so that no run of beats sounds sour
HOME = SCALE.index(0)


@dataclass(frozen=True)
class Singer:
    pitch: float  # Hz
    mouth: float  # multiplies the formants: the smaller the speaker, the higher
    beat: float  # seconds
    leap: int  # the most steps of the scale that a phrase rises
    softness: float  # how fast the overtones fall off
    vibrato: float  # semitones
    breath: float


def melody(phrase, singer, chance):
    """Semitones for each beat. As in speech, each group of beats starts low, jumps up and steps down."""
    steps = []
    while len(steps) < len(phrase):
        top = HOME + (chance.randint(1, singer.leap) if steps else singer.leap)
        steps += [top - 2, *[top] * chance.randint(1, 2), *range(top - 1, top - chance.randint(2, 4), -1)]
    mark = phrase[-1].mark
    steps[len(phrase) - 1:] = [HOME + {"!": 1, ",": 1, "~": -1}.get(mark, 0)]
    lift = 1 if mark == "!" else 0
    return [SCALE[np.clip(step + lift, 0, len(SCALE) - 1)] for step in steps]


def gestures(text, singer):
    """Rows of (seconds, voice, hiss, semitones, three formants), between which the throat glides."""
    chance = random.Random(text)
    rows, now = [], 0.0
    for phrase in phrases(text):
        hold, slide, rest = ENDINGS[phrase[-1].mark]
        force = {"!": 1.2, "~": 0.8}.get(phrase[-1].mark, 1)
        for place, (beat, note) in enumerate(zip(phrase, melody(phrase, singer, chance))):
            length = singer.beat * (hold if beat.mark else chance.uniform(0.9, 1.1))
            vowel = FORMANTS.get(beat.vowel, FORMANTS[HUM])
            shape, voice, hiss = OPENINGS.get(beat.consonant, PLAIN_OPENING)
            opening = FORMANTS.get(shape, vowel)
            loud = force * {CATCH: 0, HUM: 0.6}.get(beat.vowel, chance.uniform(0.85, 1))
            bend = slide if beat.mark else 0
            if place == 0:
                rows.append((now, 0, 0, note - 1, *opening))
            rows += [(now + 0.015, voice * loud, hiss, note - 0.5, *opening),
                     (now + 0.042, loud, 0, note, *vowel),
                     (now + 0.042 + (length - 0.042) * 0.6, loud * 0.8, 0, note + bend * 0.7, *vowel)]
            now += length
        rows.append((now + 0.03, 0, 0, note + slide, *vowel))
        now += rest * singer.beat
    return np.array(rows)


def sing(text, singer):
    rows = gestures(text, singer)
    frames = np.arange(studio.frames(rows[-1, 0] + 0.02))
    times = frames[::STEP] / studio.RATE
    rounding = np.hanning(9) / np.hanning(9).sum()
    voice, hiss, semitones, *formants = (
        np.convolve(np.pad(np.interp(times, rows[:, 0], column), 4, "edge"), rounding, "valid")
        for column in rows.T[1:])
    voice *= np.minimum(times / 0.012, 1)
    pitch = singer.pitch * 2 ** ((semitones + singer.vibrato * np.sin(2 * np.pi * 5.5 * times)) / 12)

    # One row for each overtone. The floor keeps a warm fundamental under every vowel.
    orders = np.arange(1, int(HIGHEST_OVERTONE / pitch.min()) + 1)[:, None]
    overtones = orders * pitch
    resonance = sum(strength / (1 + ((overtones - formant * singer.mouth) / (width * singer.mouth)) ** 2)
                    for formant, width, strength in zip(formants, FORMANT_WIDTHS, FORMANT_STRENGTHS))
    strengths = (resonance + 0.45 / orders**2) / orders**singer.softness
    strengths *= np.clip((HIGHEST_OVERTONE - overtones) / 800, 0, 1)
    strengths *= voice / np.sqrt(np.sum(strengths**2, axis=0))

    def by_frame(curve):
        return np.interp(frames, frames[::STEP], curve)

    phase = (2 * np.pi * (np.cumsum(by_frame(pitch)) / studio.RATE % 1)).astype(np.float32)
    # Staggered phases keep the overtones from piling up into one sharp peak a cycle.
    tone = sum(by_frame(strength) * np.sin(order * phase + order**2 * 0.4)
               for order, strength in enumerate(strengths, 1))
    air = by_frame(0.05 * hiss + singer.breath * voice) * studio.band_noise(len(frames), 3800, 1.2, seed=0)
    return (tone + air)[:, None]
