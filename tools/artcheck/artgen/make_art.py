"""Writes the town's SVG artwork into content/art. Run: python3 make_art.py <content/art dir>

Every module beside this file that has a draw(sheet) draws its own room or place, so a new
place adds its module here and edits no list."""
import importlib
import os
import sys

from kit import Sheet

HERE = os.path.dirname(os.path.abspath(__file__))


def art_modules():
    """The drawing modules, in name order so that every run writes the same way."""
    names = sorted(f[:-3] for f in os.listdir(HERE) if f.endswith(".py") and not f.startswith("_"))
    modules = (importlib.import_module(name) for name in names if name != "make_art")
    return [m for m in modules if callable(getattr(m, "draw", None))]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content/art"
    sheet = Sheet(root)
    for module in art_modules():
        module.draw(sheet)
    print("%d pictures written" % len(sheet.written))


if __name__ == "__main__":
    main()
