"""The bake as the build runs it, on a few tiny sources."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def picture(path, body):
    return '{%% call picture("%s", 4, 4) %%}%s{%% endcall %%}' % (path, body)


SOURCES = {
    "kit/palette.j2": '{% set ink = "red" %}{% set unused = "blue" %}',
    "pictures/pair.svg.j2": '{% from "kit/palette.j2" import ink %}'
                            + picture("inked.png", '<rect width="4" height="4" fill="{{ ink }}"/>')
                            + picture("plain.png", ""),
    "tables/talk.yaml": "rows: [{str: one}]",
}


class Workshop:
    """A folder of sources and the folder that they are baked into."""

    def __init__(self, test, sources):
        folder = Path(test.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out, self.cache = folder / "assets", folder / "out", folder / "cache"
        for name, text in sources.items():
            self.write(name, text)

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text, encoding="utf-8")

    def run(self, *bakers):
        return subprocess.run(
            [sys.executable, ROOT / "tools/bake/bake.py", "--assets", self.assets, "--out", self.out,
             "--cache", self.cache, "--jobs", "1", *(f"--only={baker}" for baker in bakers)],
            capture_output=True, text=True, check=False)

    def rebaked(self):
        """Bakes the pictures and tables, and returns the names of the files that were written, but for the
        table of sizes, which no job makes."""
        for path in self.out.glob("[!.]*"):
            path.write_bytes(b"")
        self.run("pictures", "tables").check_returncode()
        return {path.name for path in self.out.glob("[!.]*") if path.stat().st_size} - {"sizes.txt"}

    def sizes(self):
        return (self.out / "sizes.txt").read_text()


class Bake(unittest.TestCase):
    def test_only_what_depends_on_a_change_is_baked_again(self):
        shop = Workshop(self, SOURCES)
        self.assertEqual(shop.rebaked(), {"inked.png", "plain.png", "talk.plist"})
        for name, old, new, expected in [
            ("kit/palette.j2", "blue", "green", set()),
            ("kit/palette.j2", "red", "black", {"inked.png"}),
            ("tables/talk.yaml", "one", "two", {"talk.plist"}),
        ]:
            shop.write(name, (shop.assets / name).read_text().replace(old, new))
            self.assertEqual(shop.rebaked(), expected, new)
        (shop.out / "plain.png").unlink()
        self.assertEqual(shop.rebaked(), {"plain.png"})

    def test_a_failed_job_fails_again_until_it_is_mended(self):
        shop = Workshop(self, SOURCES)
        shop.rebaked()
        shop.write("pictures/pair.svg.j2", picture("plain.png", "<g>"))
        for _ in range(2):
            self.assertNotEqual(shop.run("pictures").returncode, 0)
        shop.write("pictures/pair.svg.j2", picture("plain.png", "<g/>"))
        self.assertEqual(shop.rebaked(), {"plain.png"})

    def test_the_table_of_sizes_follows_the_pictures(self):
        shop = Workshop(self, SOURCES)
        shop.run("pictures").check_returncode()
        self.assertEqual(shop.sizes(), "inked.png 4 4\nplain.png 4 4\n")
        # A bake of some kinds of asset alone keeps what the table says of the others.
        with open(shop.out / "sizes.txt", "a") as table:
            table.write("fonts/page.png 64 32\n")
        resized = SOURCES["pictures/pair.svg.j2"].replace('plain.png", 4, 4', 'plain.png", 6, 2')
        shop.write("pictures/pair.svg.j2", resized)
        shop.run("pictures").check_returncode()
        self.assertEqual(shop.sizes(), "fonts/page.png 64 32\ninked.png 4 4\nplain.png 6 2\n")

    def test_a_faulty_source_stops_the_bake_with_its_name_and_the_reason(self):
        figure = {"characters/doll.svg.j2": picture("body", '<rect width="4" height="4"/>')}
        rig = "{number: 1, parts: {body: hip}, blink: {parent: hip, pivot: [0, 0], at: [9]}, bones: {hip: %s}}"
        stage = {"stories/staging.yaml": "{cast: {}, faces: [], marks: {}}"}
        for baker, name, text, reason, others in [
            ("pictures", "kit/palette.j2", "\n{% set ink = %}", ":2: Expected an expression", SOURCES),
            ("pictures", "pictures/a.svg.j2", picture("a.png", "{{ mauve }}"), ":1: 'mauve' is undefined", {}),
            ("pictures", "pictures/a.svg.j2", picture("a.png", "<g>"), "a.png: rsvg-convert", {}),
            ("pictures", "pictures/z.svg.j2", picture("plain.png", ""), "already made from .*pair.svg.j2", SOURCES),
            ("characters", "characters/doll.yaml", rig % "{parent: leg}", "parent leg must come before", figure),
            ("characters", "characters/doll.yaml", "{number: 1, bones: {}, parts: {}}", "part body", figure),
            ("fonts", "fonts.yaml", "{faces: {a.ttf: /no/such.otf}, bitmaps: {}}", "No such file.*such.otf", {}),
            ("tables", "tables/talk.yaml", "rows: [", "while parsing", {}),
            ("tables", "tables/talk.yaml", "rows: 3", "a list of entries", {}),
            ("stories", "stories/1.yaml", "[narration: あ, ghost calm: い]", "line 2: .*'ghost'", stage),
            ("stories", "stories/1.yaml", "", "a list of lines", stage),
            ("stories", "stories/staging.yaml", "cast: {}", "expected `faces`", {}),
            ("music", "sound/music/waltz.abc", "X:1\nM:3/4\nL:1/8\nQ:1/4=90\nK:C\nV:kazoo\nC6 |", "instrument", {}),
            ("effects", "sound/effects.yaml", "sheet: {TAP: {}}", "'cue' is missing", {}),
            ("effects", "sound/effects.yaml", "", "expected `sheet`", {}),
            ("voices", "sound/voices.yaml", "{singers: {}, rows: [{voice: 1, speaker: 4, str: あ}]}", "speaker 4", stage),
            ("voices", "sound/voices.yaml", "{singers: {}, rows: [{voice: ten, speaker: 1, str: あ}]}", "ten", stage),
            ("voices", "sound/voices.yaml", "rows: []", "expected `singers`", stage),
        ]:
            with self.subTest(text):
                shop = Workshop(self, others | {name: text})
                result = shop.run(baker)
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr.startswith(f"error: {shop.assets / name}"), result.stderr)
                self.assertRegex(result.stderr, reason)


if __name__ == "__main__":
    unittest.main()
