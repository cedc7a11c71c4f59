"""Fonts: assets/fonts.yaml names the typefaces to copy and the bitmap fonts to draw from them.

A bitmap font is a page of glyphs, X.png, and a text file, X.fnt, that says where each glyph is.
"""

import shutil
import string
from pathlib import Path

from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter, ImageFont

from job import Job, SourceError, read_yaml

ASCII = "".join(map(chr, range(0x20, 0x7F)))
PAGE_WIDTH = 1024
GUTTER = 4  # keeps neighbours from bleeding into a glyph that is drawn small


def copy_face(folder, output, face):
    shutil.copyfile(face, folder / output)


def page_of(output):
    return Path(output).with_suffix(".png")


class Pen:
    """Draws the glyphs of one bitmap font, each on a cell that has a margin round the line."""

    def __init__(self, style):
        self.style = style
        self.font = ImageFont.truetype(style["face"], style["em"])
        self.margin = style["em"] // 2
        self.line_height = round(style["em"] * 1.2)
        _, top, _, foot = self.font.getbbox("0", anchor="ls")
        self.base = (self.line_height - top - foot) // 2 + style.get("sink", 0)
        self.digit_height = -top
        self.digit_width = max(map(self.font.getlength, string.digits))
        self.cell = (style["em"] * 3, self.line_height + 2 * self.margin)

    def advance(self, character):
        return round(self.digit_width if character in string.digits else self.font.getlength(character))

    def shape(self, character, spread=0, drop=0):
        mask = Image.new("L", self.cell)
        origin = (self.margin + self.advance(character) / 2, self.margin + self.base + drop)
        ImageDraw.Draw(mask).text(origin, character, 255, self.font, anchor="ms", stroke_width=spread)
        return mask

    def flat(self, colour):
        return Image.new("RGBA", self.cell, ImageColor.getcolor(colour, "RGBA"))

    def gradient(self):
        top = self.margin + self.base - self.digit_height
        share = Image.new("L", self.cell, 255)
        share.paste(0, (0, 0, self.cell[0], top))
        share.paste(Image.linear_gradient("L").resize((self.cell[0], self.digit_height)), (0, top))
        upper, lower = map(self.flat, self.style["fill"])
        return Image.composite(lower, upper, share)

    def draw(self, character):
        outline, shadow = self.style.get("outline"), self.style.get("shadow")
        spread = outline["width"] if outline else 0
        layers = []
        if shadow:
            blurred = self.shape(character, spread, shadow["drop"]).filter(ImageFilter.GaussianBlur(shadow["blur"]))
            layers.append((self.flat(shadow["colour"]), blurred))
        if outline:
            layers.append((self.flat(outline["colour"]), self.shape(character, spread)))
        layers.append((self.gradient(), self.shape(character)))

        glyph = Image.new("RGBA", self.cell)
        for paint, mask in layers:
            paint.putalpha(ImageChops.multiply(paint.getchannel("A"), mask))
            glyph.alpha_composite(paint)
        return glyph


def write_bitmap_font(folder, output, style):
    pen = Pen(style)
    characters = ASCII + style.get("extra", "")
    # The count lets the game tell a file that was cut short between two lines.
    lines = [f"info size={style['size']}", f"common lineHeight={pen.line_height} base={pen.base}",
             f'page file="{page_of(output).name}"', f"chars count={len(characters)}"]
    placed = []
    x = y = bottom = GUTTER
    for character in characters:
        cell = pen.draw(character)
        box = cell.getchannel("A").getbbox() or (pen.margin,) * 4
        glyph = cell.crop(box)
        if x + glyph.width + GUTTER > PAGE_WIDTH:
            x, y = GUTTER, bottom
        placed.append((glyph, (x, y)))
        lines.append(f"char id={ord(character)} x={x} y={y} width={glyph.width} height={glyph.height} "
                     f"xoffset={box[0] - pen.margin} yoffset={box[1] - pen.margin} xadvance={pen.advance(character)}")
        x += glyph.width + GUTTER
        bottom = max(bottom, y + glyph.height + GUTTER)

    page = Image.new("RGBA", (PAGE_WIDTH, bottom))
    for glyph, corner in placed:
        page.paste(glyph, corner)
    page.save(folder / page_of(output))
    (folder / output).write_text("\n".join(lines) + "\n", encoding="utf-8")


def jobs(assets):
    source = assets / "fonts.yaml"
    fonts = read_yaml(source)
    try:
        for output, face in fonts["faces"].items():
            yield Job(source, [output], copy_face, (output, face), [Path(face)], cost=0)
        for output, style in fonts["bitmaps"].items():
            outputs = [output, page_of(output).as_posix()]
            yield Job(source, outputs, write_bitmap_font, (output, style), [Path(style["face"])])
    except (KeyError, TypeError, AttributeError) as error:
        raise SourceError(source, f"expected `faces`, and `bitmaps` with a `face` each ({error})") from None
