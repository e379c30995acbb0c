"""Review sheets: every kind assembled with each face, dressed in each garment and wearing
each hat, written outside the content tree. Run: python3 previews.py <out dir>"""
import sys

import characters
import garments
import hats
import rig
from kit import Sheet

# Hat poses of the fit table for two kinds, in head units (x, y, scale, angle); enough to
# judge whether the hats sit on the heads.
HOUZI_POSE = {0: (-0.02, 0.55), 1: (-0.02, 0.65), 2: (-0.02, 0.55), 3: (-0.02, 0.65),
              4: (-0.02, 0.65), 5: (-0.02, 0.65), 6: (-0.02, 0.65), 7: (0, 0),
              8: (0.08, 0.65), 9: (-0.02, 0.82), 10: (-0.02, 0.92), 11: (-0.2, 0.64),
              12: (0.42, 0.67), 13: (-0.34, 0.67), 14: (-0.42, 0.67), 15: (-0.02, 0.82),
              16: (-0.09, 0.82), 17: (-0.02, 0.65)}


KIND_SCALE = {"cjl": 0.8, "huli": 0.7, "ls": 0.8, "lu": 0.9}
KIND_ANGLE = {"huli": -24.7}


def hat_on_head(kind, number, x, y, scale=1.0, angle=0.0):
    """The hat's pivot placed at (x, y) head units from the kind's head pivot, in head px.
    Other kinds' rows are approximated by houzi's row shifted by the kind's hat-1 height."""
    y += rig.HAT1_Y[kind] - rig.HAT1_Y["houzi"]
    scale = KIND_SCALE.get(kind, scale)
    angle = KIND_ANGLE.get(kind, angle)
    w, h, px, py = hats.PIVOTS[number]
    with open("/tmp/art_scratch/hats/hat%d.svg" % number) as f:
        inner = f.read().split(">", 1)[1].rsplit("</svg>", 1)[0]
    cx, cy = rig.head_pivot(kind)
    return '<g transform="translate(%g %g) rotate(%g) scale(%g) translate(%g %g)">%s</g>' % (
        cx + x * 100, cy - y * 100, -angle, scale, -px, -py, inner)


def main():
    out = Sheet(sys.argv[1] if len(sys.argv) > 1 else "/tmp/art_previews")
    scratch = Sheet("/tmp/art_scratch")
    heads = characters.draw(scratch)
    hats.draw(scratch)
    kinds = list(heads)
    for kind, (palette, head) in heads.items():
        dx, ey, mx, my, beak = characters.KINDS[kind][4:]
        for face, items in characters.faces(kind, dx, ey, mx, my, beak).items():
            out.save("figures/%s_%s.svg" % (kind, face), 320, 380,
                     characters.preview(kind, palette, head, characters.flat(items)))
    for i, name in enumerate(garments.GARMENTS):
        kind = kinds[i % len(kinds)]
        palette, head = heads[kind]
        face = characters.flat(characters.faces(kind, *characters.KINDS[kind][4:])["general"])
        hat = hat_on_head(kind, i % 18, *HOUZI_POSE[i % 18])
        out.save("dressed/%s.svg" % name, 320, 380,
                 characters.preview(kind, palette, head, face, dict(garments.pieces(name)), hat))
    for kind in kinds:
        palette, head = heads[kind]
        face = characters.flat(characters.faces(kind, *characters.KINDS[kind][4:])["general"])
        out.save("capped/%s.svg" % kind, 320, 380,
                 characters.preview(kind, palette, head, face, None, hat_on_head(kind, 1, *HOUZI_POSE[1])))
    for number in range(18):
        palette, head = heads["houzi"]
        face = characters.flat(characters.faces("houzi", *characters.KINDS["houzi"][4:])["general"])
        out.save("hatted/hat%02d.svg" % number, 320, 380,
                 characters.preview("houzi", palette, head, face, None,
                                    hat_on_head("houzi", number, *HOUZI_POSE[number])))
    print("%d previews" % len(out.written))


if __name__ == "__main__":
    main()
