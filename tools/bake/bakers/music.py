"""Music: the scores in assets/sound/music/ become the music sheet and its wave bank."""

from job import PARTS, SourceError
from sound import orchestra, score, studio
from sound.sheet import Cue, sheet_job, sound_job

HALL_SECONDS = 2.4
RING_SECONDS = 5  # by then the last notes and the hall have died away
OVERRUN_SECONDS = 1  # past the end of the loop: the mixer crossfades with it


def loop(piece):
    start = studio.frames(RING_SECONDS)
    return start, start + studio.frames(piece.seconds())


def stem(piece, voice):
    played = orchestra.perform(piece.header(voice), voice.instrument, voice.notes)
    return studio.panned(studio.at_loudness(played, voice.level), voice.pan)


def write_piece(folder, output, text):
    """Writes the piece and then its opening once more, under the ring of its end.

    The loop returns to just after the opening, so the first pass starts from silence and later ones have no seam.
    """
    piece = score.parse(text)
    once = studio.in_room(studio.together([stem(piece, voice) for voice in piece.voices]), HALL_SECONDS, wet=-7)
    length, opening = studio.frames(piece.seconds()), studio.frames(RING_SECONDS + OVERRUN_SECONDS)
    looped = studio.padded(once, length + opening)
    looped[length:] += once[:opening]
    studio.save(folder / output, studio.at_loudness(looped, studio.MUSIC_LOUDNESS))


def cue(source):
    try:
        text = source.read_text(encoding="utf-8")
        piece = score.parse(text)
        start_and_end = loop(piece)
    except (ValueError, TypeError, ZeroDivisionError) as error:
        raise SourceError(source, error) from None
    job = sound_job(source, f"{PARTS}/music/{source.stem}.ogg", write_piece, (text,), (orchestra, score, studio), 30)
    return Cue(piece.number, source.stem, job, start_and_end)


def jobs(assets):
    scores = assets / "sound/music"
    yield sheet_job(scores, ["sound/bgm.acb", "sound/bgm.awb"], list(map(cue, sorted(scores.glob("*.abc")))))
