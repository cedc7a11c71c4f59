"""Characters: a template of parts and a rig become an animation project, its atlases and a silhouette.

NAME.svg.j2 declares one picture per part, all on the same canvas, with the feet at the middle of its lower
edge. A picture "part/N" belongs to face N alone, and each face has an atlas of its own, so that only the one
on show takes up a texture. NAME.yaml holds:

  number             names the outputs
  bones              parents first. Each has a `pivot` on the canvas, a `parent`, and tracks of `frame: value`
                     that repeat every `period` frames: x, y (upwards), turn and lean (degrees), scaleX, scaleY
                     and opacity
  blink              `parent`, `pivot` and the frames `at` which to blink; it makes the bones "eyes" and "blink"
  parts              `part: bone`, from back to front
  not_in_silhouette  parts that are usually hidden, or no part of the body

platform/animation/Project.h describes the project format.
"""

import io
import math

from PIL import Image, ImageChops

from drawing import pictures_of
from job import Job, SourceError, read_yaml, run_tool

FRAME_RATE = 60
LENGTH = 480  # frames, the same for every face, so that a face can change in mid-motion
CHANNELS = ("x", "y", "turn", "lean", "scaleX", "scaleY", "opacity")
DENSITY = 1.25  # atlas pixels per point
LONGEST_SIDE = 2048  # of a texture that any graphics driver takes
GUTTER = 8  # clear pixels round each part, enough for the smaller copies that the renderer makes


def blink_bones(parent, pivot, at):
    """The open eyes squash, give way to the closed ones, and come back."""

    def track(*steps):
        return {start + frame: value for start in at for frame, value in steps}

    joint = {"parent": parent, "pivot": pivot}
    return {
        "eyes": joint | {"scaleY": track((0, 1), (3, 0.6), (9, 0.6), (14, 1)), "opacity": track((2, 1), (3, 0), (9, 0), (10, 1))},
        "blink": joint | {"opacity": track((2, 0), (3, 1), (9, 1), (10, 0))},
    }


def bone_lines(bones, place):
    known = {"-"}
    for name, bone in bones.items():
        parent, period = bone.get("parent", "-"), bone.get("period", LENGTH)
        if parent not in known:
            raise ValueError(f"bone {name}: its parent {parent} must come before it")
        if unknown := bone.keys() - {"parent", "pivot", "period", *CHANNELS}:
            raise ValueError(f"bone {name}: unknown key {min(unknown)}")
        known.add(name)
        yield "bone {} {} {:g} {:g}".format(name, parent, *place(*bone["pivot"]))
        for channel in filter(bone.__contains__, CHANNELS):
            keys = sorted(bone[channel].items())
            if LENGTH % period or not 0 <= keys[0][0] <= keys[-1][0] < period:
                raise ValueError(f"bone {name}: the period must divide {LENGTH} and hold every key")
            yield f"track {name} {channel} " + " ".join(
                f"{start + frame} {value:g}" for start in range(0, LENGTH, period) for frame, value in keys)


def render(svg, size):
    zoomed = run_tool(["rsvg-convert", "-w", round(size[0] * DENSITY), "-h", round(size[1] * DENSITY)], svg.encode())
    return Image.open(io.BytesIO(zoomed)).convert("RGBA")


def shelve(boxes, width):
    """Lays the boxes out in rows, the tallest first. Returns the size that takes and each one's corner."""
    corners, x, y, height = {}, 0, 0, 0
    for key, (left, top, right, bottom) in sorted(boxes.items(), key=lambda entry: entry[1][1] - entry[1][3]):
        if x + right - left > width:
            x, y = 0, height + GUTTER
        corners[key] = (x, y)
        x, height = x + right - left + GUTTER, max(height, y + bottom - top)
    return (width, -(-height // GUTTER) * GUTTER), corners


def pack(images):
    """Shelves the images, cropped. Returns the atlas and, for each key, its corner there and its crop box."""
    boxes = {}
    for key, image in images.items():
        left, top, right, bottom = image.getchannel("A").getbbox()
        boxes[key] = (left - GUTTER // 2, top - GUTTER // 2, right + GUTTER // 2, bottom + GUTTER // 2)
    widest = max(right - left for left, _, right, _ in boxes.values())
    layouts = (shelve(boxes, width) for width in range(GUTTER, LONGEST_SIDE + 1, GUTTER) if width >= widest)
    size, corners = min(layouts, key=lambda layout: (max(layout[0]) > LONGEST_SIDE, math.prod(layout[0])))
    atlas = Image.new("RGBA", size)
    for key, corner in corners.items():
        atlas.paste(images[key].crop(boxes[key]), corner)
    return atlas, corners, boxes


def silhouette(images, size):
    cover = Image.new("L", images[0].size)
    for image in images:
        cover = ImageChops.screen(cover, image.getchannel("A"))
    white = Image.new("RGBA", size, "white")
    white.putalpha(cover.resize(size, Image.LANCZOS))
    return white


def face_of(path):
    """Empty for a part that every face shows."""
    return path.partition("/")[2]


def bake_character(folder, project_path, silhouette_path, atlas_paths, rig, size, drawings):
    def place(x, y):
        return x - size[0] / 2, size[1] - y

    images = {svg: render(svg, size) for svg in dict.fromkeys(drawings.values())}
    packed = {face: pack({svg: images[svg] for path, svg in drawings.items() if face_of(path) == face})
              for face in atlas_paths}
    bones = rig["bones"] | blink_bones(**rig["blink"])
    faces = sorted(atlas_paths.keys() - {""})

    lines = ["figure 1", f"timing {FRAME_RATE} {LENGTH}", *(f"animation 1/{face}" for face in faces),
             *bone_lines(bones, place)]
    outline = []
    for name, bone in rig["parts"].items():
        for path, svg in drawings.items():
            part, _, face = path.partition("/")
            if part != name:
                continue
            _, corners, boxes = packed[face]
            left, top, right, bottom = boxes[svg]
            width, height = right - left, bottom - top
            numbers = (*corners[svg], width, height, *place(left / DENSITY, bottom / DENSITY), width / DENSITY, height / DENSITY)
            lines.append(f"atlas {atlas_paths[face]}")
            lines.append(f"part {name} {bone} {f'1/{face}' if face else '*'} " + " ".join(f"{n:g}" for n in numbers))
            if not face and name not in rig.get("not_in_silhouette", ()):
                outline.append(images[svg])

    (folder / project_path).write_text("\n".join([*lines, "end", ""]))
    for face, (atlas, _, _) in packed.items():
        atlas.save(folder / atlas_paths[face], compress_level=3)
    silhouette(outline, size).save(folder / silhouette_path)


def jobs(assets):
    for source in sorted((assets / "characters").glob("*.yaml")):
        rig = read_yaml(source)
        pictures = pictures_of(assets, source.with_suffix(".svg.j2"))
        try:
            number, parts, bones = rig["number"], rig["parts"], {*rig["bones"], "eyes", "blink"}
        except (KeyError, TypeError) as error:
            raise SourceError(source, f"missing {error}") from None
        if odd := {picture.path.partition("/")[0] for picture in pictures} ^ parts.keys():
            raise SourceError(source, f"part {min(odd)} must be both drawn and listed")
        if unknown := set(parts.values()) - bones:
            raise SourceError(source, f"unknown bone {min(unknown)}")
        outputs = [f"res/chara/{number}.ssbp", f"res/chara/{number}s.png"]
        atlases = {face: f"res/chara/parts/{number}-{face or 'body'}.png" for face in sorted({face_of(p.path) for p in pictures})}
        size = (pictures[0].width, pictures[0].height)
        yield Job(source, [*outputs, *atlases.values()], bake_character,
                  (*outputs, atlases, rig, size, {p.path: p.svg for p in pictures}), cost=20)
