"""Stories: the script assets/stories/N.yaml becomes the table res/novel/N.plist.

A script says who speaks and who changes place; the table repeats the coordinates on every line. The form of
a script is described in docs/stories.md.
"""

from bakers.tables import table_job
from job import SourceError, read_sections, read_yaml

DIRECTIONS = {"bg", "bgm", "event", "at", "as"}


def known(kind, name, choices):
    if name not in choices:
        raise ValueError(f"unknown {kind} {name!r}")
    return name


class Stage:
    """Follows one script, remembering where everybody stands."""

    def __init__(self, staging):
        self.cast, self.faces, self.marks = staging["cast"], staging["faces"], staging["marks"]
        self.places = {}
        self.moved = set()  # those whose new place the table does not hold yet

    def place(self, who, mark):
        place = dict(self.marks[known("mark", mark, self.marks)])
        scale = self.cast[known("character", who, self.cast)]["scale"] * place.pop("size", 1)
        self.places[who] = place | {"scale": round(scale, 3)}
        self.moved.add(who)

    def move_item(self, who):
        return "{}_{}_1_{x}_{y}_{scale}_{flip}".format(who, self.cast[who]["number"], **self.places[who])

    def staging(self, who, face):
        """The keys that put `who` in the light and the others in their new places."""
        if who not in self.places:
            raise ValueError(f"{who} has no place yet")
        others = sorted(self.moved - {who})
        self.moved.clear()
        keys = {"chara": self.cast[who]["number"], "face": self.faces.index(known("face", face, self.faces)) + 1,
                **self.places[who]}
        return keys | ({"move": ",".join(map(self.move_item, others))} if others else {})

    def row(self, line):
        """A line's table entry, and the number of whoever speaks it."""
        heads = line.keys() - DIRECTIONS
        if len(heads) != 1:
            raise ValueError(f"expected one speaker or `narration`, found {sorted(heads)}")
        head = heads.pop()
        who, _, face = head.partition(" ")
        for other, mark in line.get("at", {}).items():
            self.place(other, mark)

        row = {"str": line[head].replace("/", "\n")} | {key: line[key] for key in ("bg", "bgm", "event") if key in line}
        if face:
            row |= self.staging(known("character", who, self.cast), face)
        elif self.moved:
            # The player moves figures only around a speaker, so one of those who move stands in as such.
            row |= self.staging(min(self.moved), self.faces[0])
        if who == "narration":
            return row, None
        speaker = self.cast[known("character", who, self.cast)]
        return row | {"name": line.get("as", speaker["name"])}, speaker["number"]


def scripts(assets):
    """Yields (source path, [(table entry, speaker or None)]) for every story."""
    staging = read_sections(assets / "stories/staging.yaml", "cast", "faces", "marks")
    for source in sorted((assets / "stories").glob("[0-9]*.yaml")):
        script, stage, lines = read_yaml(source), Stage(staging), []
        if not isinstance(script, list):
            raise SourceError(source, "expected a list of lines")
        for number, line in enumerate(script, 1):
            try:
                row, speaker = stage.row(line)
            except (ValueError, AttributeError) as error:
                raise SourceError(source, f"line {number}: {error}") from None
            voice = {"voice_no": f"story{source.stem}_{number}"} if speaker else {}
            lines.append(({"no": number} | row | voice, speaker))
        yield source, lines


def spoken_lines(assets):
    """Yields (cue name, speaker 1 to 3, text) for every line that has a voice. A cue name is one word."""
    for _, lines in scripts(assets):
        yield from ((row["voice_no"], speaker, row["str"]) for row, speaker in lines if speaker)


def jobs(assets):
    for source, lines in scripts(assets):
        yield table_job(source, f"res/novel/{source.stem}.plist", [row for row, _ in lines])
