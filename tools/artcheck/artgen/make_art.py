"""Writes the town's SVG artwork into content/art. Run: python3 make_art.py <content/art dir>"""
import sys

import characters
import farmland
import florist
import garments
import hats
import playground
from kit import Sheet


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content/art"
    sheet = Sheet(root)
    playground.draw(sheet)
    characters.draw(sheet)
    garments.draw(sheet)
    hats.draw(sheet)
    farmland.draw(sheet)
    florist.draw(sheet)
    print("%d pictures written" % len(sheet.written))


if __name__ == "__main__":
    main()
