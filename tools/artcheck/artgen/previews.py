"""Review sheets: every kind assembled with each face (and dressed), written outside the
content tree. Run: python3 previews.py <out dir>"""
import sys

import characters
from kit import Sheet


def main():
    out = Sheet(sys.argv[1] if len(sys.argv) > 1 else "/tmp/art_previews")
    heads = characters.draw(Sheet("/tmp/art_scratch"))
    for kind, (palette, head) in heads.items():
        dx, ey, mx, my, beak = characters.KINDS[kind][4:]
        for face, items in characters.faces(dx, ey, mx, my, beak).items():
            out.save("figures/%s_%s.svg" % (kind, face), 320, 340,
                     characters.preview(kind, palette, head, characters.flat(items)))
    print("%d previews" % len(out.written))


if __name__ == "__main__":
    main()
