"""Packs sounds, each baked by a job of its own, into a cue sheet."""

from dataclasses import dataclass
from pathlib import Path

import soundfile

from job import Job, SourceError


@dataclass
class Cue:
    number: int
    name: str
    job: Job
    loop: tuple = ()  # its start and end, in frames


def sound_job(source, output, run, args, modules, cost):
    """A job that also runs again when one of the `modules` that it works with changes."""
    return Job(source, [output], run, (output, *args), [Path(module.__file__) for module in modules], cost)


def write_sheet(folder, parts, outputs, entries):
    index = ["orlena-cues 1"]
    sounds = [parts[part] for *_, part in entries]
    for (number, name, loop, _), sound in zip(entries, sounds):
        loop_start, end = loop or (-1, soundfile.info(sound).frames)
        index.append(f"{number} {name} {end} {loop_start} {sound.stat().st_size}")
    (folder / outputs[0]).write_text("\n".join(index) + "\n\n", encoding="utf-8")
    with open(folder / outputs[-1], "ab") as bank:
        for sound in sounds:
            bank.write(sound.read_bytes())


def sheet_job(source, outputs, cues):
    """`outputs` are the sheet and, if its sounds are to lie apart, its wave bank."""
    taken = {}
    for cue in cues:
        if cue.name.split() != [cue.name]:
            raise SourceError(cue.job.source, f"the cue name '{cue.name}' must be one word")
        for key in (cue.number, cue.name):
            if taken.setdefault(key, cue) is not cue:
                raise SourceError(cue.job.source, f"cue {key} is already made from {taken[key].job.source}")

    parts = {cue.job.outputs[0]: cue.job for cue in cues}  # cues that sound alike share one job
    places = {output: place for place, output in enumerate(parts)}
    entries = sorted((cue.number, cue.name, cue.loop, places[cue.job.outputs[0]]) for cue in cues)
    return Job(source, outputs, write_sheet, (outputs, entries), parts=list(parts.values()))
