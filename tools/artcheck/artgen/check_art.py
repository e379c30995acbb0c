"""Fails when the committed artwork is not what the generator draws today: a picture edited
by hand, a module that no longer runs, or a drawing change whose output was not committed.
Run: python3 check_art.py <content/art dir>"""
import filecmp
import os
import sys
import tempfile

import make_art
from kit import Sheet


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
    for rel in stale:
        print("differs from the generator (run make_art.py and commit): " + rel)
    print("%d pictures drawn, %d differ" % (len(sheet.written), len(stale)))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
