"""Simple drawings of trees, leaves, cones and fruits as SVG, rendered with ImageMagick.

Only flat colours, paths, polygons, ellipses and text are used, so that ImageMagick's own SVG
renderer draws them the same everywhere.
"""

import math
import subprocess

BARK = "#6d4c41"
LEAF = "#4caf50"
LEAF_DARK = "#2e7d32"
NEEDLE = "#33691e"
INK = "#263238"
FONT = "DejaVu Sans"


def svg(width, height, body, background="#f6f3e8"):
    back = f'<rect width="{width}" height="{height}" fill="{background}"/>' if background else ""
    # ImageMagick's renderer drops shapes that follow a text element, so the texts go last.
    body = [part for part in body if not part.startswith("<text")] + \
           [part for part in body if part.startswith("<text")]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{back}{"".join(body)}</svg>')


def render(svg_text, path, extra=()):
    """Renders SVG text to `path` (the format follows the extension)."""
    subprocess.run(["convert", "-background", "none", "svg:-", *extra, path],
                   input=svg_text.encode("utf-8"), check=True)


def text(x, y, words, size=16, weight="normal", style="normal", fill=INK, anchor="middle"):
    words = words.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" font-style="{style}" fill="{fill}" '
            f'text-anchor="{anchor}">{words}</text>')


def points(pairs):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pairs)


# ---- trees ---------------------------------------------------------------------------------

def conifer(x, base, height, color=NEEDLE, tiers=5):
    """A spire of stacked triangles on a short trunk."""
    width = height * 0.45
    parts = [f'<rect x="{x - height * 0.03:.1f}" y="{base - height * 0.15:.1f}" '
             f'width="{height * 0.06:.1f}" height="{height * 0.15:.1f}" fill="{BARK}"/>']
    for i in range(tiers):
        top = base - height + i * height * 0.15
        bottom = top + height * 0.32
        half = width * (0.35 + 0.65 * (i + 1) / tiers) / 2
        parts.append(f'<polygon points="{points([(x, top), (x + half, bottom), (x - half, bottom)])}" '
                     f'fill="{color}"/>')
    return "".join(parts)


def broad_tree(x, base, height, color=LEAF, slender=False):
    """A trunk under a crown of overlapping rounded masses."""
    trunk = height * 0.35
    crown_w = height * (0.45 if slender else 0.75)
    parts = [f'<polygon points="{points([(x - height * 0.05, base), (x + height * 0.05, base), (x + height * 0.025, base - trunk), (x - height * 0.025, base - trunk)])}" fill="{BARK}"/>']
    cy = base - trunk - height * 0.28
    for dx, dy, r in [(-0.28, 0.05, 0.22), (0.28, 0.05, 0.22), (0, -0.12, 0.3), (-0.15, 0.1, 0.2),
                      (0.15, 0.12, 0.2), (0, 0.08, 0.25)]:
        parts.append(f'<ellipse cx="{x + dx * crown_w:.1f}" cy="{cy + dy * height:.1f}" '
                     f'rx="{r * crown_w:.1f}" ry="{r * height * 0.8:.1f}" fill="{color}" '
                     f'stroke="{LEAF_DARK}" stroke-width="1"/>')
    return "".join(parts)


def birch(x, base, height):
    parts = [f'<rect x="{x - 5}" y="{base - height}" width="10" height="{height}" fill="#fafafa" '
             f'stroke="{INK}" stroke-width="1"/>']
    for i in range(6):
        y = base - height * (0.1 + 0.14 * i)
        parts.append(f'<rect x="{x - 5}" y="{y:.1f}" width="{6 + i % 3}" height="3" fill="{INK}"/>')
    for side in (-1, 1):
        for i in range(4):
            y0 = base - height * (0.5 + 0.12 * i)
            parts.append(f'<path d="M{x} {y0:.1f} Q{x + side * 35} {y0 - 20:.1f} {x + side * 45} '
                         f'{y0 + 25:.1f}" stroke="#8d6e63" stroke-width="2" fill="none"/>')
            for k in range(5):
                t = 0.55 + 0.1 * k
                lx = x + side * 45 * t
                ly = y0 + 25 * t * t - 10
                parts.append(f'<ellipse cx="{lx:.1f}" cy="{ly:.1f}" rx="4" ry="3" fill="{LEAF}"/>')
    return "".join(parts)


# ---- leaves --------------------------------------------------------------------------------

def leaf_path(cx, cy, length, width, angle=0, color=LEAF, veins=5, base_heart=False):
    """A pointed oval leaf with a midrib and side veins, rotated by `angle` degrees."""
    half = width / 2
    base = (f"M0 0 C{-half * 1.4:.1f} {-length * 0.1:.1f} {-half:.1f} {-length * 0.8:.1f} "
            f"0 {-length:.1f} C{half:.1f} {-length * 0.8:.1f} {half * 1.4:.1f} "
            f"{-length * 0.1:.1f} 0 0 Z")
    if base_heart:
        base = (f"M0 {-length * 0.12:.1f} C{-half * 0.6:.1f} {length * 0.08:.1f} {-half * 1.5:.1f} "
                f"{-length * 0.3:.1f} {-half * 0.7:.1f} {-length * 0.7:.1f} L0 {-length:.1f} "
                f"L{half * 0.7:.1f} {-length * 0.7:.1f} C{half * 1.5:.1f} {-length * 0.3:.1f} "
                f"{half * 0.6:.1f} {length * 0.08:.1f} 0 {-length * 0.12:.1f} Z")
    parts = [f'<g transform="translate({cx:.1f},{cy:.1f}) rotate({angle})">',
             f'<line x1="0" y1="{length * 0.25:.1f}" x2="0" y2="0" stroke="{LEAF_DARK}" stroke-width="3"/>',
             f'<path d="{base}" fill="{color}" stroke="{LEAF_DARK}" stroke-width="2"/>',
             f'<line x1="0" y1="0" x2="0" y2="{-length * 0.95:.1f}" stroke="{LEAF_DARK}" stroke-width="1.5"/>']
    for i in range(1, veins + 1):
        y = -length * i / (veins + 1.5)
        reach = half * 0.8 * math.sin(math.pi * (i / (veins + 1.2)))
        for side in (-1, 1):
            parts.append(f'<line x1="0" y1="{y:.1f}" x2="{side * reach:.1f}" '
                         f'y2="{y - length * 0.08:.1f}" stroke="{LEAF_DARK}" stroke-width="1"/>')
    parts.append("</g>")
    return "".join(parts)


def oak_leaf(cx, cy, length, angle=0):
    """A leaf with rounded lobes along the midrib and ear-like lobes at the base."""
    lobes = []
    for i in range(5):
        y = -length * (0.12 + 0.17 * i)
        size = length * (0.16 - 0.015 * i)
        lobes.append((y, size))
    parts = [f'<g transform="translate({cx:.1f},{cy:.1f}) rotate({angle})">',
             f'<ellipse cx="0" cy="{-length * 0.5:.1f}" rx="{length * 0.13:.1f}" ry="{length * 0.46:.1f}" fill="{LEAF}" stroke="none"/>']
    for y, size in lobes:
        for side in (-1, 1):
            parts.append(f'<ellipse cx="{side * size * 0.9:.1f}" cy="{y:.1f}" rx="{size:.1f}" '
                         f'ry="{size * 0.7:.1f}" fill="{LEAF}" stroke="{LEAF_DARK}" stroke-width="1.5"/>')
    parts.append(f'<ellipse cx="0" cy="{-length * 0.5:.1f}" rx="{length * 0.12:.1f}" ry="{length * 0.45:.1f}" fill="{LEAF}" stroke="none"/>')
    parts.append(f'<line x1="0" y1="{length * 0.04:.1f}" x2="0" y2="{-length * 0.95:.1f}" stroke="{LEAF_DARK}" stroke-width="2"/>')
    for y, size in lobes:
        for side in (-1, 1):
            parts.append(f'<line x1="0" y1="{y + 4:.1f}" x2="{side * size * 1.3:.1f}" y2="{y:.1f}" '
                         f'stroke="{LEAF_DARK}" stroke-width="1"/>')
    parts.append("</g>")
    return "".join(parts)


def maple_leaf(cx, cy, size, color=LEAF):
    """A five-lobed palmate leaf with a long stalk."""
    outline = []
    for k in range(5):
        a = math.radians(-90 + (k - 2) * 50)
        tip = (cx + math.cos(a) * size, cy + math.sin(a) * size)
        a1 = a - math.radians(25)
        a2 = a + math.radians(25)
        outline += [(cx + math.cos(a1) * size * 0.45, cy + math.sin(a1) * size * 0.45),
                    (cx + math.cos(a - 0.18) * size * 0.8, cy + math.sin(a - 0.18) * size * 0.8),
                    tip,
                    (cx + math.cos(a + 0.18) * size * 0.8, cy + math.sin(a + 0.18) * size * 0.8),
                    (cx + math.cos(a2) * size * 0.45, cy + math.sin(a2) * size * 0.45)]
    outline.append((cx, cy + size * 0.15))
    parts = [f'<line x1="{cx}" y1="{cy}" x2="{cx + size * 0.2:.1f}" y2="{cy + size * 0.9:.1f}" stroke="#c62828" stroke-width="3"/>',
             f'<polygon points="{points(outline)}" fill="{color}" stroke="{LEAF_DARK}" stroke-width="2" stroke-linejoin="round"/>']
    for k in range(5):
        a = math.radians(-90 + (k - 2) * 50)
        parts.append(f'<line x1="{cx}" y1="{cy}" x2="{cx + math.cos(a) * size * 0.9:.1f}" '
                     f'y2="{cy + math.sin(a) * size * 0.9:.1f}" stroke="{LEAF_DARK}" stroke-width="1.2"/>')
    return "".join(parts)


def palmate_compound(cx, cy, size):
    """Seven leaflets radiating from the top of one stalk."""
    parts = [f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy + size * 0.8:.1f}" stroke="{LEAF_DARK}" stroke-width="4"/>']
    for k, scale in zip(range(7), [0.55, 0.75, 0.9, 1.0, 0.9, 0.75, 0.55]):
        angle = (k - 3) * 32
        parts.append(leaf_path(cx, cy, size * scale, size * scale * 0.38, angle, veins=4))
    return "".join(parts)


def pinnate(cx, cy, length, pairs, leaflet, angle=0, color=LEAF):
    """A leaf of paired leaflets along a stalk, with one at the tip."""
    parts = [f'<g transform="translate({cx:.1f},{cy:.1f}) rotate({angle})">',
             f'<line x1="0" y1="0" x2="0" y2="{-length:.1f}" stroke="{LEAF_DARK}" stroke-width="3"/>']
    for i in range(pairs):
        y = -length * (0.15 + 0.8 * i / pairs)
        for side in (-1, 1):
            parts.append(leaf_path(0, y, leaflet, leaflet * 0.4, side * 70, color=color, veins=2))
    parts.append(leaf_path(0, -length, leaflet, leaflet * 0.4, 0, color=color, veins=2))
    parts.append("</g>")
    return "".join(parts)


def needle_sprig(cx, cy, length, kind, reach=1.0):
    """A shoot with needles: single in rows, in pairs or fives, or in tufts."""
    parts = [f'<line x1="{cx - length / 2}" y1="{cy}" x2="{cx + length / 2}" y2="{cy}" stroke="{BARK}" stroke-width="4"/>']
    if kind == "single":
        for i in range(13):
            x = cx - length / 2 + 8 + i * (length - 16) / 12
            for side in (-1, 1):
                parts.append(f'<line x1="{x:.1f}" y1="{cy}" x2="{x + 8:.1f}" y2="{cy + side * 24 * reach:.1f}" '
                             f'stroke="{NEEDLE}" stroke-width="3" stroke-linecap="round"/>')
    elif kind in ("pairs", "fives"):
        count = 2 if kind == "pairs" else 5
        for i in range(6):
            x = cx - length / 2 + 10 + i * (length - 20) / 5
            side = -1 if i % 2 else 1
            for k in range(count):
                spread = (k - (count - 1) / 2) * 10
                parts.append(f'<line x1="{x:.1f}" y1="{cy}" x2="{x + (spread + 14) * reach:.1f}" '
                             f'y2="{cy + side * 45 * reach:.1f}" stroke="{NEEDLE}" stroke-width="2.2" stroke-linecap="round"/>')
    elif kind == "tufts":
        for i in range(4):
            x = cx - length / 2 + 15 + i * (length - 30) / 3
            side = -1 if i % 2 else 1
            parts.append(f'<circle cx="{x:.1f}" cy="{cy + side * 6}" r="4" fill="{BARK}"/>')
            for k in range(9):
                a = math.radians(-160 + k * 17.5) if side < 0 else math.radians(20 + k * 17.5)
                parts.append(f'<line x1="{x:.1f}" y1="{cy + side * 6}" x2="{x + math.cos(a) * 22 * reach:.1f}" '
                             f'y2="{cy + side * 6 + math.sin(a) * 22 * reach:.1f}" stroke="#7cb342" stroke-width="2" stroke-linecap="round"/>')
    return "".join(parts)


def cone(cx, cy, length, width, upright=False, color="#8d6e63"):
    """A scaly cone, hanging from (cx, cy) or standing on it."""
    direction = -1 if upright else 1
    parts = [f'<ellipse cx="{cx}" cy="{cy + direction * length / 2:.1f}" rx="{width / 2:.1f}" '
             f'ry="{length / 2:.1f}" fill="{color}" stroke="#4e342e" stroke-width="2"/>']
    rows = 7
    for r in range(1, rows):
        y = cy + direction * length * r / rows
        half = width / 2 * math.sin(math.pi * r / rows)
        for k in range(-2, 3):
            x = cx + k * half / 2.5
            parts.append(f'<path d="M{x - half / 5:.1f} {y:.1f} Q{x:.1f} {y + direction * 8:.1f} '
                         f'{x + half / 5:.1f} {y:.1f}" stroke="#4e342e" stroke-width="1.2" fill="none"/>')
    return "".join(parts)


def acorn(cx, cy, size, stalk=0):
    parts = []
    if stalk:
        parts.append(f'<line x1="{cx}" y1="{cy - size * 0.4 - stalk:.1f}" x2="{cx}" y2="{cy - size * 0.4:.1f}" stroke="{BARK}" stroke-width="3"/>')
    parts += [f'<ellipse cx="{cx}" cy="{cy + size * 0.2:.1f}" rx="{size * 0.33:.1f}" ry="{size * 0.5:.1f}" fill="#c8a165" stroke="#795548" stroke-width="2"/>',
              f'<path d="M{cx - size * 0.42:.1f} {cy:.1f} Q{cx:.1f} {cy - size * 0.7:.1f} {cx + size * 0.42:.1f} {cy:.1f} Z" fill="#8d6e63" stroke="#4e342e" stroke-width="2"/>']
    for k in range(-2, 3):
        parts.append(f'<circle cx="{cx + k * size * 0.13:.1f}" cy="{cy - size * 0.12:.1f}" r="{size * 0.04:.1f}" fill="#5d4037"/>')
    return "".join(parts)


def nut(cx, cy, size, color="#a1887f"):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{size * 0.45:.1f}" ry="{size * 0.5:.1f}" fill="{color}" stroke="#4e342e" stroke-width="2"/>'
            f'<ellipse cx="{cx}" cy="{cy + size * 0.32:.1f}" rx="{size * 0.22:.1f}" ry="{size * 0.12:.1f}" fill="#d7ccc8"/>')


def winged_pair(cx, cy, size, spread):
    """Two winged fruits joined at the seed, the wings `spread` degrees apart."""
    parts = []
    for side in (-1, 1):
        a = math.radians(90 + side * spread / 2)
        tip = (cx + math.cos(a) * size, cy - math.sin(a) * size)
        parts.append(f'<path d="M{cx} {cy} Q{cx + math.cos(a + side * 0.5) * size * 0.7:.1f} '
                     f'{cy - math.sin(a + side * 0.5) * size * 0.7:.1f} {tip[0]:.1f} {tip[1]:.1f} '
                     f'Q{cx + math.cos(a - side * 0.3) * size * 0.5:.1f} {cy - math.sin(a - side * 0.3) * size * 0.5:.1f} {cx} {cy} Z" '
                     f'fill="#d4c27a" stroke="#8d6e63" stroke-width="1.5"/>')
        parts.append(f'<circle cx="{cx + math.cos(a) * 10:.1f}" cy="{cy - math.sin(a) * 10:.1f}" r="7" fill="#a1887f"/>')
    return "".join(parts)


def berries(cx, cy, size, color="#e53935"):
    parts = [f'<path d="M{cx} {cy - size} L{cx} {cy - size * 0.4}" stroke="{BARK}" stroke-width="2"/>']
    for k in range(9):
        a = k * 2.4
        r = size * 0.12 * math.sqrt(k + 1)
        parts.append(f'<circle cx="{cx + math.cos(a) * r:.1f}" cy="{cy + math.sin(a) * r * 0.7:.1f}" '
                     f'r="{size * 0.16:.1f}" fill="{color}" stroke="#b71c1c" stroke-width="1"/>')
    return "".join(parts)


def bark_swatch(x, y, w, h, kind):
    """A square of trunk surface: smooth, peeling, furrowed or flaking."""
    fill = {"smooth": "#90a4ae", "peeling": "#fafafa", "furrowed": "#5d4037", "flaking": "#bf6f45"}[kind]
    parts = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{INK}" stroke-width="2"/>']
    if kind == "peeling":
        for i in range(6):
            yy = y + 10 + i * (h - 20) / 5
            parts.append(f'<rect x="{x + 8 + (i * 13) % 30}" y="{yy:.1f}" width="{w * 0.4:.1f}" height="3" fill="{INK}"/>')
    elif kind == "furrowed":
        for i in range(5):
            xx = x + 8 + i * (w - 16) / 4
            parts.append(f'<path d="M{xx:.1f} {y} Q{xx + 8:.1f} {y + h / 2:.1f} {xx:.1f} {y + h}" stroke="#3e2723" stroke-width="5" fill="none"/>')
    elif kind == "flaking":
        for i in range(3):
            for j in range(3):
                parts.append(f'<ellipse cx="{x + w * (0.2 + 0.3 * i):.1f}" cy="{y + h * (0.2 + 0.3 * j):.1f}" '
                             f'rx="{w * 0.12:.1f}" ry="{h * 0.09:.1f}" fill="#e0a070" stroke="#8d4a2a" stroke-width="1.5"/>')
    elif kind == "smooth":
        for i in range(3):
            parts.append(f'<path d="M{x + 10} {y + h * (0.3 + 0.2 * i):.1f} q{w * 0.3:.1f} -6 {w * 0.6:.1f} 0" stroke="#78909c" stroke-width="2" fill="none"/>')
    return "".join(parts)
