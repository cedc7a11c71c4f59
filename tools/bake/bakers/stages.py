"""Boards: the drawings in assets/stages/ become the stage tables. docs/stages.md explains the signs."""

import re

from bakers.tables import table_job
from job import SourceError, read_yaml

GRID = 7
HOLE, BLOCKED, PLAYABLE = "9", "0", "ab"  # the two playable tiles alternate like a chessboard
OPERATIONS = {"=": "f", "+": "p", "-": "m", "x": "k", "/": "w"}
NUMBER = r"-\d{1,2}|\d{1,3}"  # what fits a chunk
# The game plays no such board, which would be solved before the first move.
NO_SEAL = "a board without a target is solved before the first move"
LIMITS = ("difficult", "special", "floor", "time", "time_dec", "min_time", "moves", "moves_dec", "min_moves")


def signs_of(lines):
    """{(row, column): sign} of a rectangle of signs with spaces between them."""
    rows = [line.split() for line in lines]
    if not 0 < len(rows) <= GRID or not 0 < len(rows[0]) <= GRID:
        raise ValueError(f"a board has 1 to {GRID} rows and columns")
    if any(len(row) != len(rows[0]) for row in rows):
        raise ValueError("the rows differ in length")
    return {(y, x): sign for y, row in enumerate(rows) for x, sign in enumerate(row)}


def cell_string(signs):
    def tile(y, x):
        return {"_": HOLE, "#": BLOCKED}.get(signs.get((y, x), "_"), PLAYABLE[(y + x) % 2])

    return "".join(tile(y, x) for y in range(GRID) for x in range(GRID))


def encode_stage(drawing):
    halves = [line.split("|") for line in drawing.splitlines()]
    if any(len(half) != 2 for half in halves):
        raise ValueError("each row is the puzzle, a | and the answer")
    puzzle, numbers = (signs_of([half[side] for half in halves]) for side in (0, 1))
    if puzzle.keys() != numbers.keys():
        raise ValueError("the puzzle and the answer differ in size")

    special = target = answer = ""
    for (y, x), sign in puzzle.items():
        takes_number = sign == "."
        if re.fullmatch(NUMBER, sign):
            target += f"{y}{x}{int(sign):03}"
        elif re.fullmatch(f"=({NUMBER})|({NUMBER})[-+x/]", sign):
            operation, number = ("=", sign[1:]) if sign[0] == "=" else (sign[-1], sign[:-1])
            special += f"{y}{x}{OPERATIONS[operation]}{int(number):03}"
            takes_number = True
        elif sign not in (".", "#", "_"):
            raise ValueError(f"unknown sign {sign!r} in row {y + 1}")

        if numbers[y, x] != ".":
            if not takes_number or not re.fullmatch("[1-7]", numbers[y, x]):
                raise ValueError(f"{numbers[y, x]!r} cannot stand in row {y + 1}, column {x + 1} of the answer")
            answer += f"{y}{x}{numbers[y, x]}"
    if not target:
        raise ValueError(NO_SEAL)
    return {"stage": cell_string(puzzle), "special": special, "target": target, "answer": answer}


def encode_pattern(drawing, size):
    signs = signs_of(drawing.splitlines())
    if max(signs) != (size - 1, size - 1) or not set(signs.values()) <= set("To."):
        raise ValueError(f"a pattern is {size} rows of {size} of the signs T, o and .")

    def places(wanted):
        return "".join(f"{y}{x}" for (y, x), sign in signs.items() if sign == wanted)

    if not places("T"):
        raise ValueError(NO_SEAL)
    return {"stage": cell_string(signs), "special": "", "target": places("T"), "answer": places("o")}


def field(mapping, key, kind):
    value = mapping.get(key) if isinstance(mapping, dict) else None
    if not isinstance(value, kind):
        raise ValueError(f"expected `{key}`, of type {kind.__name__}")
    return value


def numbered(entries, encode):
    rows = []
    for number, entry in enumerate(entries, 1):
        try:
            rows.append({"sts": 1, "No": number, **encode(entry)})
        except ValueError as error:
            raise ValueError(f"board {number}: {error}") from None
    return rows


def stage_rows(content):
    """A stage takes the file's `lv`, unless the file has none."""

    def encode(stage):
        drawing = field(stage, "board", str)
        return {"lv": field(content if "lv" in content else stage, "lv", int), **encode_stage(drawing)}

    return numbered(field(content, "stages", list), encode)


def read_chapter(source, content):
    number = int(source.stem)
    entry = {"no": number, **{key: field(content, key, int) for key in ("lv", "map", "clear")}}
    return {f"stage/{number}.plist": stage_rows(content), "stage/list.plist": [entry]}


def read_tutorials(_source, content):
    return {"res/tutorial/tutorial.plist": stage_rows(content)}


def read_extra(source, content):
    size = int(source.stem)
    patterns = numbered(field(content, "patterns", list), lambda drawing: encode_pattern(str(drawing), size))
    limits = [{"no": size, **{key: field(row, key, int) for key in LIMITS}}
              for row in field(content, "limits", list)]
    return {f"stage/extra/{size}.plist": patterns, "stage/extra/extra.plist": limits}


READERS = {"chapters/*.yaml": read_chapter, "tutorials.yaml": read_tutorials, "extra/*.yaml": read_extra}


def jobs(assets):
    """Each source adds rows to one or more tables."""
    folder = assets / "stages"
    tables = {}
    for pattern, read in READERS.items():
        for source in sorted(folder.glob(pattern)):
            try:
                for output, rows in read(source, read_yaml(source)).items():
                    tables.setdefault(output, []).extend(rows)
            except ValueError as error:
                raise SourceError(source, error) from None
    return [table_job(folder, output, rows) for output, rows in tables.items()]
