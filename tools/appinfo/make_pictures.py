"""Writes the sample service's pictures: five app icons and the more-apps badge (also in a
size far beyond the screen).
Run: python3 make_pictures.py sample/pictures"""
import os
import struct
import sys
import zlib


def png(path, width, height, pixel):
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def icon(fill, mark):
    """A rounded tile in `fill` with a round mark in `mark`, outlined a shade darker."""
    size, radius = 128, 28
    dark = tuple(int(c * 0.7) for c in fill)
    def pixel(x, y):
        cx, cy = min(max(x, radius), size - 1 - radius), min(max(y, radius), size - 1 - radius)
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > radius:
            return (0, 0, 0, 0)
        m = ((x - 64) ** 2 + (y - 64) ** 2) ** 0.5
        if m < 30:
            return mark + (255,)
        return (dark if d > radius - 4 else fill) + (255,)
    return pixel


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "sample/pictures"
    os.makedirs(out, exist_ok=True)
    colours = [((236, 112, 99), (255, 236, 179)), ((93, 173, 226), (255, 255, 255)),
               ((88, 214, 141), (255, 245, 157)), ((245, 176, 65), (120, 66, 18)),
               ((175, 122, 197), (250, 219, 216))]
    for i, (fill, mark) in enumerate(colours, 1):
        png(os.path.join(out, "app%d.png" % i), 128, 128, icon(fill, mark))
    def badge(x, y):
        d = ((x - 24) ** 2 + (y - 24) ** 2) ** 0.5
        return (231, 76, 60, 255) if d < 22 else (0, 0, 0, 0)
    png(os.path.join(out, "more.png"), 48, 48, badge)
    # The same badge as a careless service might send it: far larger than the screen.
    def big_badge(x, y):
        d = ((x - 1024) ** 2 + (y - 1024) ** 2) ** 0.5
        return (231, 76, 60, 255) if d < 940 else (0, 0, 0, 0)
    png(os.path.join(out, "more_big.png"), 2048, 2048, big_badge)


if __name__ == "__main__":
    main()
