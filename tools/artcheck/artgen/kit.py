"""Small SVG drawing kit that keeps every picture in the town's one look:
flat fills, an outline of the fill's own hue, rounded joins, #rrggbb colours only."""
import math
import os

LINE = 3  # outline width in px at the reference scale


def shade(colour, factor):
    """The same hue made darker (factor < 1) or lighter (factor > 1, mixed toward white)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(c * factor) for c in (r, g, b))
    else:
        t = min(factor - 1, 1)
        r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def outline(colour):
    return shade(colour, 0.6)


def _paint(fill, line=LINE, stroke=None):
    if fill is None:
        return 'fill="none"'
    if line == 0:
        return 'fill="%s"' % fill
    return ('fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
            'stroke-linecap="round"' % (fill, stroke or outline(fill), line))


def circle(cx, cy, r, fill, line=LINE, stroke=None):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, _paint(fill, line, stroke))


def ellipse(cx, cy, rx, ry, fill, line=LINE, stroke=None, rotate=0):
    turn = ' transform="rotate(%g %g %g)"' % (rotate, cx, cy) if rotate else ''
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s%s/>' % (
        cx, cy, rx, ry, _paint(fill, line, stroke), turn)


def rect(x, y, w, h, fill, r=0, line=LINE, stroke=None):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (
        x, y, w, h, r, _paint(fill, line, stroke))


def poly(points, fill, line=LINE, stroke=None):
    pts = " ".join("%g,%g" % p for p in points)
    return '<polygon points="%s" %s/>' % (pts, _paint(fill, line, stroke))


def path(d, fill, line=LINE, stroke=None):
    return '<path d="%s" %s/>' % (d, _paint(fill, line, stroke))


def stroke_path(d, colour, width, cap="round"):
    """An open line drawn with a pen (eyes, mouths, seams)."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linejoin="round" stroke-linecap="%s"/>' % (d, colour, width, cap))


def limb(x1, y1, x2, y2, width, fill):
    """A rounded limb: the outline pen under a slightly narrower fill pen."""
    d = "M%g %gL%g %g" % (x1, y1, x2, y2)
    return (stroke_path(d, outline(fill), width + 2 * LINE) +
            stroke_path(d, fill, width))


def group(items, transform=None):
    attr = ' transform="%s"' % transform if transform else ''
    return '<g%s>%s</g>' % (attr, "".join(items))


def vertical_gradient(name, stops):
    """Sky/water/ground only. stops: list of (offset 0..1, colour)."""
    s = "".join('<stop offset="%g" stop-color="%s"/>' % st for st in stops)
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>'
            % (name, s))


def arc_points(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A heart about 2s wide, centred on (cx, cy)."""
    return ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx, cy + s, cx - 2.2 * s, cy - 0.2 * s, cx - 1.0 * s, cy - 1.6 * s, cx, cy - 0.6 * s,
        cx + 1.0 * s, cy - 1.6 * s, cx + 2.2 * s, cy - 0.2 * s, cx, cy + s))


class Sheet:
    """Collects finished pictures under one content root."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def save(self, rel, width, height, items, pivot=None):
        """`pivot` (x from the left, y from the bottom, 0..1) writes the picture's .meta;
        without one the sprite pivots on its centre."""
        width, height = int(round(width)), int(round(height))
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (width, height, width, height,
                                                        "\n".join(items)))
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
        self.written.append(rel)
        if pivot is not None:
            with open(full + ".meta", "w") as f:
                f.write('{"pivot": [%g, %g], "pixelsPerUnit": 100}\n' % tuple(pivot))
