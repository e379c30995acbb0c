"""Fails when the committed artwork is not what the generator draws today: a picture edited
or added by hand, one no module draws any more, a module that no longer runs, or a drawing
change whose output was not committed.
Run: python3 check_art.py <content/art dir>"""
import filecmp
import os
import sys
import tempfile

import make_art
from kit import Sheet


def committed_pictures(content):
    for folder, _, files in os.walk(content):
        for name in files:
            if name.endswith(".svg"):
                yield os.path.relpath(os.path.join(folder, name), content)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else "content/art"
    with tempfile.TemporaryDirectory() as scratch:
        sheet = Sheet(scratch)
        for module in make_art.art_modules():
            module.draw(sheet)
        stale = [rel for rel in sheet.written
                 if not os.path.exists(os.path.join(content, rel))
                 or not filecmp.cmp(os.path.join(scratch, rel), os.path.join(content, rel),
                                    shallow=False)]
    drawn = set(sheet.written)
    undrawn = sorted(rel for rel in committed_pictures(content) if rel not in drawn)
    for rel in stale:
        print("differs from the generator (run make_art.py and commit): " + rel)
    for rel in undrawn:
        print("no module draws it (draw it in a module, or remove it): " + rel)
    print("%d pictures drawn, %d differ, %d not drawn" % (len(drawn), len(stale), len(undrawn)))
    return 1 if stale or undrawn else 0


if __name__ == "__main__":
    sys.exit(main())
