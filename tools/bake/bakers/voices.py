"""Voices: every spoken line, wherever it is written, becomes a cue of the voice sheet.

Lines come from assets/sound/voices.yaml, from the tables that name a `speaker`, and from the stories.
"""

import hashlib

from bakers import stories, tables
from job import PARTS, SourceError, read_sections
from sound import beats, singer, studio
from sound.sheet import Cue, sheet_job, sound_job

FIRST_STORY_CUE = 10000  # stories ask for their voices by name, so these numbers only have to be free


def write_voice(folder, output, throat, text):
    sung = studio.in_room(singer.sing(text, singer.Singer(**throat)), 0.35, wet=-17)
    studio.save(folder / output, studio.at_loudness(studio.trimmed(sung), studio.VOICE_LOUDNESS))


def table_lines(source, table):
    for row in table["rows"]:
        speaker = row.get("speaker", table.get("speaker"))
        if speaker and row.get("voice") and row.get("str"):
            if not str(row["voice"]).isdecimal():
                raise SourceError(source, f"voice {row['voice']} is not a number")
            yield source, int(row["voice"]), f"voice{row['voice']}", speaker, str(row["str"])


def jobs(assets):
    source = assets / "sound/voices.yaml"
    voices = read_sections(source, "singers", "rows")

    def cue(origin, number, name, speaker, text):
        if speaker not in voices["singers"]:
            raise SourceError(origin, f"{name}: unknown speaker {speaker}")
        # Named for what it says, so that renumbering or moving lines bakes nothing anew.
        output = f"{PARTS}/voices/{speaker}-{hashlib.sha256(text.encode()).hexdigest()[:16]}.ogg"
        args = (voices["singers"][speaker], text)
        return Cue(number, name, sound_job(origin, output, write_voice, args, (beats, singer, studio), cost=0.2))

    lines = [line for table in [(source, voices), *tables.sources(assets)] for line in table_lines(*table)]
    lines += [(assets / "stories", number, *line)
              for number, line in enumerate(stories.spoken_lines(assets), FIRST_STORY_CUE)]
    yield sheet_job(source, ["sound/voice.acb"], [cue(*line) for line in lines])
