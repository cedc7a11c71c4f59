"""Characters: a template of parts and a rig become an animation project, its atlas and a silhouette.

NAME.svg.j2 declares one picture per part, all on the same canvas, with the feet at the middle of its lower
edge. A picture "part/N" belongs to face N alone. NAME.yaml holds:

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

from PIL import Image, ImageChops

from drawing import pictures_of
from job import Job, SourceError, read_yaml, run_tool

FRAME_RATE = 60
LENGTH = 480  # frames, the same for every face, so that a face can change in mid-motion
CHANNELS = ("x", "y", "turn", "lean", "scaleX", "scaleY", "opacity")
DENSITY = 1.25  # atlas pixels per point
ATLAS_WIDTH = 2048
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


def pack(images):
    """Shelves the images, cropped. Returns the atlas and, for each key, its corner there and its crop box."""
    boxes = {}
    for key, image in images.items():
        left, top, right, bottom = image.getchannel("A").getbbox()
        boxes[key] = (left - GUTTER // 2, top - GUTTER // 2, right + GUTTER // 2, bottom + GUTTER // 2)
    corners, x, y, height = {}, 0, 0, 0
    for key, (left, top, right, bottom) in sorted(boxes.items(), key=lambda entry: entry[1][1] - entry[1][3]):
        if x + right - left > ATLAS_WIDTH:
            x, y = 0, height + GUTTER
        corners[key] = (x, y)
        x, height = x + right - left + GUTTER, max(height, y + bottom - top)
    atlas = Image.new("RGBA", (ATLAS_WIDTH, -(-height // GUTTER) * GUTTER))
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


def bake_character(folder, outputs, rig, size, drawings):
    def place(x, y):
        return x - size[0] / 2, size[1] - y

    project_path, atlas_path, silhouette_path = outputs
    images = {svg: render(svg, size) for svg in dict.fromkeys(drawings.values())}
    atlas, corners, boxes = pack(images)
    bones = rig["bones"] | blink_bones(**rig["blink"])
    faces = sorted({path.partition("/")[2] for path in drawings} - {""})

    lines = ["figure 1", f"atlas {atlas_path}", f"timing {FRAME_RATE} {LENGTH}", *(f"animation 1/{face}" for face in faces),
             *bone_lines(bones, place)]
    outline = []
    for name, bone in rig["parts"].items():
        for path, svg in drawings.items():
            part, _, face = path.partition("/")
            if part != name:
                continue
            left, top, right, bottom = boxes[svg]
            width, height = right - left, bottom - top
            numbers = (*corners[svg], width, height, *place(left / DENSITY, bottom / DENSITY), width / DENSITY, height / DENSITY)
            lines.append(f"part {name} {bone} {f'1/{face}' if face else '*'} " + " ".join(f"{n:g}" for n in numbers))
            if not face and name not in rig.get("not_in_silhouette", ()):
                outline.append(images[svg])

    (folder / project_path).write_text("\n".join([*lines, "end", ""]))
    atlas.save(folder / atlas_path, compress_level=3)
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
        outputs = [f"res/chara/{number}.ssbp", f"res/chara/parts/{number}.png", f"res/chara/{number}s.png"]
        size = (pictures[0].width, pictures[0].height)
        yield Job(source, outputs, bake_character, (outputs, rig, size, {p.path: p.svg for p in pictures}), cost=20)
