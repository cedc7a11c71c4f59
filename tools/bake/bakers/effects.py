"""Effects: assets/sound/effects.yaml becomes the effect sheet, the loose effects and the mixer's settings."""

import numpy as np

from job import PARTS, Job, SourceError, read_sections
from sound import orchestra, studio
from sound.sheet import Cue, sheet_job, sound_job


def played(instrument, notes, step=0.06):
    """ABC notes in C major, in units of `step` seconds."""
    return orchestra.perform(f"M:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C", instrument, notes)


def swell(seconds, attack):
    """Rises for the share `attack` of its time and dies away over the rest."""
    return np.interp(np.linspace(0, 1, studio.frames(seconds)), (0, attack, 1), (0, 1, 0)) ** 2


def rustle(noise, seconds, attack=0.2):
    """Noise that passes through the pitches `noise`, in Hz."""
    shape = swell(seconds, attack)
    place = np.linspace(0, len(noise) - 1, len(shape))
    bands = (studio.band_noise(len(shape), centre, 1.2, seed=band) * np.maximum(1 - abs(place - band), 0)
             for band, centre in enumerate(noise))
    return (shape * sum(bands))[:, None]


def glide(tone, seconds, attack=0.04):
    """A pure tone that slides through the pitches `tone`, in Hz."""
    shape = swell(seconds, attack)
    pitch = np.exp(np.interp(np.linspace(0, len(tone) - 1, len(shape)), range(len(tone)), np.log(tone)))
    return (shape * np.sin(2 * np.pi * np.cumsum(pitch) / studio.RATE))[:, None]


def layer(at=0, level=0, pan=0, **recipe):
    make = rustle if "noise" in recipe else glide if "tone" in recipe else played
    sound = studio.panned(studio.at_loudness(studio.trimmed(make(**recipe)), level), pan)
    return np.pad(sound, ((studio.frames(at), 0), (0, 0)))


def write_effect(folder, output, effect):
    dry = studio.together([layer(**recipe) for recipe in effect["layers"]])
    length = studio.frames(effect["seconds"])
    damper = np.minimum(np.linspace(2, 0, length), 1)[:, None] ** 2
    sound = studio.padded(studio.in_room(dry, effect["seconds"], wet=-13), length) * damper
    studio.save(folder / output, studio.at_loudness(sound, studio.EFFECT_LOUDNESS + effect.get("level", 0)))


def write_settings(folder, output, limiter):
    (folder / output).write_text("".join(f"{key} {value}\n" for key, value in limiter.items()))


def jobs(assets):
    source = assets / "sound/effects.yaml"
    effects = read_sections(source, "sheet")

    def effect_job(output, effect):
        return sound_job(source, output, write_effect, (effect,), (orchestra, studio), cost=1)

    try:
        yield sheet_job(source, ["sound/se.acb"], [
            Cue(effect["cue"], name, effect_job(f"{PARTS}/effects/{name}.ogg", effect))
            for name, effect in effects["sheet"].items()])
        yield from (effect_job(output, effect) for output, effect in effects["files"].items())
        yield Job(source, ["sound/Orlena.acf"], write_settings, ("sound/Orlena.acf", effects["limiter"]), cost=0)
    except KeyError as error:
        raise SourceError(source, f"{error} is missing") from None
