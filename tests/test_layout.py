"""No include runs against the layout that docs/architecture.md describes."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ROWS = [{"rules", "platform", "server"}, {"data"}, {"framework"}, {"online", "story"}, {"play"},
        {"hub", "editor"}, {"app"}, {"shell"}]
ROW_OF = {folder: number for number, row in enumerate(ROWS) for folder in row}


def includes():
    """Yields (folder, source, what it includes)."""
    for folder in ROW_OF:
        path = ROOT / folder if (ROOT / folder).is_dir() else ROOT / "Classes" / folder
        for source in (*path.rglob("*.h"), *path.rglob("*.cpp")):
            for header in re.findall(r'^#include ["<](.+)[">]', source.read_text(encoding="utf-8"), re.M):
                yield folder, source.relative_to(ROOT), header


class Layout(unittest.TestCase):
    def test_folders_include_only_the_rows_above(self):
        for folder, source, header in includes():
            other = header.split("/")[0]
            if other != folder and other in ROW_OF:
                self.assertLess(ROW_OF[other], ROW_OF[folder], f"{source} includes {header}")
            self.assertNotIn(other, ("..", "Classes", "tests", "tools"), f"{source} includes {header}")

    def test_the_game_sees_neither_sdl_nor_the_server(self):
        for folder, source, header in includes():
            if folder not in ("platform", "shell"):
                self.assertNotRegex(header, r"^SDL|/Sdl\.h$", source)
            if folder not in ("server", "shell"):
                self.assertNotRegex(header, r"^server/", source)


if __name__ == "__main__":
    unittest.main()
