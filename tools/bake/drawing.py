"""SVG templates, as pictures and characters use them.

A template is Jinja over SVG and may import any other file below assets/. It declares its pictures with
`{% call picture("res/header.png", 640, 62) %} ... {% endcall %}`.
"""

import functools
import io
import math
import random
import traceback
from dataclasses import dataclass

import jinja2
from PIL import Image

from job import Job, SourceError, run_tool


@dataclass
class Picture:
    path: str
    width: int
    height: int
    svg: str


def mix(first, second, share):
    """The "#rrggbb" colour that lies `share` (0 to 1) of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def curve(points, closed=False):
    """Path data for a smooth line through `points`."""
    count = len(points)

    def at(index):
        return points[index % count if closed else min(max(index, 0), count - 1)]

    data = ["M{:.1f},{:.1f}".format(*points[0])]
    for index in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (at(index + step) for step in (-1, 0, 1, 2))
        data.append(f"C{bx + (cx - ax) / 6:.1f},{by + (cy - ay) / 6:.1f} "
                    f"{cx - (dx - bx) / 6:.1f},{cy - (dy - by) / 6:.1f} {cx:.1f},{cy:.1f}")
    return " ".join(data) + ("Z" if closed else "")


@functools.cache
def environment(assets):
    jinja = jinja2.Environment(
        loader=jinja2.FileSystemLoader(assets),
        undefined=jinja2.StrictUndefined,
        extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"],
        finalize=lambda value: round(value, 3) if isinstance(value, float) else value,
        trim_blocks=True,
        lstrip_blocks=True,
    )
    # rng(seed) is the only source of chance, so that a picture comes out the same every time.
    jinja.globals.update(math=math, rng=random.Random, mix=mix, polar=polar, curve=curve, zip=zip)
    return jinja


def pictures_of(assets, source):
    """Expands one template into the pictures that it declares."""
    pictures = []

    def picture(path, width, height, caller):
        pictures.append(Picture(path, width, height, (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{caller()}</svg>')))
        return ""

    try:
        environment(assets).get_template(source.relative_to(assets).as_posix()).render(picture=picture)
    except Exception as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.endswith(".j2")]
        raise SourceError(f"{frames[-1].filename}:{frames[-1].lineno}" if frames else source, error) from None
    return pictures


def rasterise(svg):
    """The SVG as PNG bytes."""
    return run_tool(["rsvg-convert"], stdin=svg.encode())


def write_picture(folder, path, svg):
    png = rasterise(svg)
    if path.endswith(".jpg"):
        Image.open(io.BytesIO(png)).convert("RGB").save(folder / path, quality=93, subsampling=0)
    else:
        (folder / path).write_bytes(png)


def picture_job(source, picture):
    return Job(source, [picture.path], write_picture, (picture.path, picture.svg),
               cost=picture.width * picture.height / 300_000)
