"""Stories: the scripts in assets/stories/."""


def spoken_lines(assets):
    """Yields (cue name, speaker 1 to 3, text) for every line that has a voice. A cue name is one word."""
    yield from ()


def jobs(assets):
    yield from ()
