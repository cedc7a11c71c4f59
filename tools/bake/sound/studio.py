"""Measuring, placing and saving sound. A sound is an array of frames by channels."""

import functools

import numpy as np
import soundfile

RATE = 48000  # the mixer's only rate
HIGHEST_PEAK = 0.9  # leaves room for what lossy coding adds

# In dB below full scale. Voices must carry over the music, and effects sit between the two.
MUSIC_LOUDNESS = -24
EFFECT_LOUDNESS = -20
VOICE_LOUDNESS = -17


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def padded(sound, length):
    """Cut or filled with silence to `length` frames."""
    return np.pad(sound[:length], ((0, max(length - len(sound), 0)), (0, 0)))


def together(sounds):
    length = max(map(len, sounds))
    return sum(padded(sound, length) for sound in sounds)


def at_loudness(sound, decibels):
    """Scaled so that its power, over the tenths of a second in which it really sounds, is `decibels`."""
    block = frames(0.1)
    power = np.mean(padded(sound, len(sound) + -len(sound) % block).reshape(-1, block * sound.shape[1]) ** 2, axis=1)
    if power.max() < 1e-12:
        raise ValueError("nothing sounds")
    return sound * (amplitude(decibels) / np.sqrt(power[power > power.max() / 100].mean()))


def panned(sound, position):
    """Stereo, leaning to `position`: -1 is left and 1 is right."""
    angle = (position + 1) * np.pi / 4
    return sound * np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


def band_noise(length, centre, octaves, seed):
    """One channel of noise of unit power, in a bell `octaves` wide around `centre` Hz."""
    size = 1 << length.bit_length()
    pitch = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1) / centre)
    white = np.fft.rfft(np.random.default_rng(seed).standard_normal(size))
    noise = np.fft.irfft(white * np.exp(-2 * (pitch / octaves) ** 2))[:length]
    return noise / noise.std()


@functools.cache
def room_echo(seconds, channel):
    """What a wooden hall makes of a click: noise that dies away, the highs first."""
    time = np.arange(frames(seconds)) / RATE
    echo = sum(band_noise(len(time), centre, 2, (channel, centre)) * amplitude(-60 * time / (seconds * lasts))
               * np.sqrt(centre) for centre, lasts in ((250, 1), (900, 0.9), (3000, 0.5)))
    echo *= np.clip((time - 0.012) / 0.02, 0, 1)  # the first reflection takes a moment to arrive
    return echo / np.sqrt(np.sum(echo**2))


def in_room(sound, seconds, wet):
    """With a reverberation of `seconds` added, `wet` dB below the sound itself."""
    length = len(sound) + frames(seconds)
    size = 1 << length.bit_length()
    source = np.fft.rfft(sound.mean(axis=1), size)
    echoes = np.stack([np.fft.irfft(source * np.fft.rfft(room_echo(seconds, channel), size))[:length]
                       for channel in range(sound.shape[1])], axis=1)
    return padded(sound, length) + echoes * amplitude(wet) * np.sqrt(np.sum(sound**2) / np.sum(echoes**2))


def trimmed(sound):
    """Without the silence around it, and fading out at the end."""
    level = np.abs(sound).max(axis=1)
    audible = np.flatnonzero(level > level.max() * amplitude(-48))
    sound = sound[max(audible[0] - frames(0.001), 0):audible[-1]]
    return sound * np.minimum(np.arange(len(sound))[::-1] / frames(0.03), 1)[:, None]


def save(path, sound):
    """As Ogg Vorbis or MP3, by the suffix of `path`."""
    if (peak := np.abs(sound).max()) > HIGHEST_PEAK:
        raise ValueError(f"a peak of {peak:.2f} would clip")
    with soundfile.SoundFile(path, "w", RATE, sound.shape[1]) as file:
        for start in range(0, len(sound), RATE):  # the Vorbis encoder overflows its stack on one long write
            file.write(sound[start:start + RATE])
