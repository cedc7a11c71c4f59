"""What a baker hands to the bake: independent jobs, each of which knows everything it depends on."""

import subprocess
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Sequence

import yaml

PARTS = ".parts"  # half-finished goods: kept for the next bake, but never loaded or installed


class SourceError(Exception):
    """A fault in an asset source. It stops the bake with the file's name and the reason."""

    def __init__(self, source, reason):
        super().__init__(source, reason)

    def __str__(self):
        return f"{self.args[0]}: {self.args[1]}"


@dataclass
class Job:
    """One piece of work: `run(folder, *args)` writes `outputs` (relative paths) below `folder`.

    A job runs again when `args`, one of the `inputs` or the module of `run` changes, so `run` must depend
    on nothing else. `args` are plain values with a stable repr().

    A job that packs the work of many others into one file lists them as `parts`, whose outputs belong below
    PARTS. It runs after them, as `run(folder, paths of their outputs, *args)`.
    """

    source: Path  # named when the job fails
    outputs: Sequence[str]
    run: Callable
    args: tuple = ()
    inputs: Sequence[Path] = field(default_factory=tuple)
    cost: float = 1  # a guess of the running time; costly jobs start first
    parts: Sequence["Job"] = field(default_factory=tuple)


def read_yaml(source):
    try:
        return yaml.load(source.read_text(encoding="utf-8"), Loader=getattr(yaml, "CSafeLoader", yaml.SafeLoader))
    except (yaml.YAMLError, OSError, UnicodeDecodeError) as error:
        raise SourceError(source, error) from None


def read_sections(source, *names):
    """A YAML file that must have each of `names` at its top level."""
    contents = read_yaml(source)
    for name in names:
        if not isinstance(contents, dict) or contents.get(name) is None:
            raise SourceError(source, f"expected `{name}`")
    return contents


def run_tool(command, stdin=None):
    """Runs an external tool and returns its output; its complaint becomes the job's failure."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout
