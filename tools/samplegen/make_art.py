#!/usr/bin/env python3
"""Draws the programs' pictures and icons as SVG and renders them with ImageMagick.

  kivowin/ui/art/emblem.png    a bunch of flowers in an octagonal frame
  kivowin/ui/art/logo.png      the name and version
  kivowin/ui/art/credits.png   the credits
  kivowin/ui/art/year.png      the narrow strip with the year of publication
  kivoedit/ui/art/about.png    a data grid with a leaf, for the editor's About box
  data/icons/kivo.svg, kivo-edit.svg and their renders in data/icons/hicolor/SIZExSIZE/apps/

Usage: tools/samplegen/make_art.py   (writes into the project folder)
"""

import math
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FONT = "DejaVu Sans"
GREEN = "#2e7d32"
DARK = "#1b5e20"
CREAM = "#fffdf5"
ICON_SIZES = [16, 32, 48, 64, 128, 256]
VERSION = "0.1"
YEAR = "2026"


def svg(width, height, body):
    # ImageMagick's renderer drops shapes that follow a text element, so the texts go last.
    body = [p for p in body if not p.startswith("<text")] + [p for p in body if p.startswith("<text")]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{"".join(body)}</svg>\n')


def text(x, y, words, size, fill="#263238", weight="normal", style="normal", spacing=0):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'font-style="{style}" letter-spacing="{spacing}" fill="{fill}" '
            f'text-anchor="middle">{words}</text>')


def render(svg_text, path, size=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    args = ["convert", "-background", "none", "svg:-"]
    if size:
        args += ["-filter", "Lanczos", "-resize", f"{size}x{size}"]
    subprocess.run(args + ["-strip", "PNG32:" + path], input=svg_text.encode(), check=True)


def blade(x, y, length, angle, width, fill, stroke, stroke_width):
    """A pointed oval from (x, y) towards `angle` degrees (0 = up, clockwise), as a path with
    absolute coordinates, so that every renderer draws it the same way."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)  # along the blade
    px, py = -uy, ux                    # across it
    tip = (x + ux * length, y + uy * length)
    mid = (x + ux * length * 0.5, y + uy * length * 0.5)
    c1 = (mid[0] + px * width, mid[1] + py * width)
    c2 = (mid[0] - px * width, mid[1] - py * width)
    return (f'<path d="M{x:.1f} {y:.1f} Q{c1[0]:.1f} {c1[1]:.1f} {tip[0]:.1f} {tip[1]:.1f} '
            f'Q{c2[0]:.1f} {c2[1]:.1f} {x:.1f} {y:.1f} Z" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{stroke_width}"/>')


def turned(x, y, angle, dx, dy):
    """The point (dx, dy) of a figure standing at (x, y), turned `angle` degrees clockwise."""
    a = math.radians(angle)
    return x + dx * math.cos(a) - dy * math.sin(a), y + dx * math.sin(a) + dy * math.cos(a)


def octagon(cx, cy, r):
    pts = []
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def flower(cx, cy, r, petal, heart="#ffd54f", petals=5, turn=0):
    parts = []
    for k in range(petals):
        a = turn + 360 / petals * k
        px, py = turned(cx, cy, a, 0, -r * 0.55)
        parts.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="{r * 0.42:.1f}" fill="{petal}" '
                     f'stroke="#9e9e9e" stroke-width="0.8"/>')
    parts.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.28:.1f}" fill="{heart}" stroke="#8d6e63" stroke-width="0.8"/>')
    return "".join(parts)


def leaf(x, y, length, angle, color="#43a047"):
    return blade(x, y, length, angle, length * 0.35, color, DARK, 1)


def bouquet(cx, cy, scale):
    """A bunch of flowers: stems gathered by a ribbon, blooms fanned out above."""
    s = scale
    tie = (cx, cy + 38 * s)
    blooms = [(-30, -22, 15, "#ec407a"), (0, -36, 16, "#fdd835"), (30, -22, 15, "#5c6bc0"),
              (-16, 2, 14, "#ffffff"), (17, 2, 14, "#ff7043"), (-40, 12, 11, "#ab47bc"),
              (41, 12, 11, "#ffffff")]
    parts = []
    for dx, dy, _, _ in blooms:
        parts.append(f'<path d="M{tie[0]:.1f} {tie[1]:.1f} Q{cx + dx * s * 0.3:.1f} {cy + 15 * s:.1f} '
                     f'{cx + dx * s:.1f} {cy + dy * s:.1f}" stroke="#558b2f" stroke-width="{2.2 * s:.1f}" fill="none"/>')
    parts.append(f'<path d="M{tie[0] - 4 * s:.1f} {tie[1]:.1f} L{tie[0] - 7 * s:.1f} {tie[1] + 26 * s:.1f} '
                 f'M{tie[0]:.1f} {tie[1]:.1f} L{tie[0]:.1f} {tie[1] + 28 * s:.1f} '
                 f'M{tie[0] + 4 * s:.1f} {tie[1]:.1f} L{tie[0] + 7 * s:.1f} {tie[1] + 26 * s:.1f}" '
                 f'stroke="#558b2f" stroke-width="{2.4 * s:.1f}" fill="none"/>')
    for x, y, length, angle in [(-22, 22, 26, -60), (22, 22, 26, 60), (-8, 14, 22, -25),
                                (8, 14, 22, 25), (-45, 30, 20, -95), (45, 30, 20, 95)]:
        parts.append(leaf(cx + x * s, cy + y * s, length * s, angle))
    for dx, dy, r, color in blooms:
        parts.append(flower(cx + dx * s, cy + dy * s, r * s, color, turn=dx))
    parts.append(f'<path d="M{tie[0] - 12 * s:.1f} {tie[1] - 6 * s:.1f} L{tie[0]:.1f} {tie[1]:.1f} '
                 f'L{tie[0] - 12 * s:.1f} {tie[1] + 6 * s:.1f} Z M{tie[0] + 12 * s:.1f} {tie[1] - 6 * s:.1f} '
                 f'L{tie[0]:.1f} {tie[1]:.1f} L{tie[0] + 12 * s:.1f} {tie[1] + 6 * s:.1f} Z" fill="#e53935" '
                 f'stroke="#b71c1c" stroke-width="1"/>')
    parts.append(f'<circle cx="{tie[0]:.1f}" cy="{tie[1]:.1f}" r="{3.5 * s:.1f}" fill="#c62828"/>')
    return "".join(parts)


def emblem():
    return svg(160, 160, [
        f'<polygon points="{octagon(80, 80, 76)}" fill="{GREEN}"/>',
        f'<polygon points="{octagon(80, 80, 68)}" fill="{CREAM}" stroke="#a5d6a7" stroke-width="2"/>',
        bouquet(80, 70, 1.0)])


def logo():
    return svg(320, 100, [
        '<rect x="0" y="0" width="320" height="100" fill="#ffffff"/>',
        f'<polygon points="{octagon(50, 50, 40)}" fill="{GREEN}"/>',
        f'<polygon points="{octagon(50, 50, 35)}" fill="{CREAM}"/>',
        bouquet(50, 45, 0.5),
        text(203, 62, "KIVO", 60, fill=DARK, weight="bold"),
        f'<line x1="105" y1="72" x2="300" y2="72" stroke="#a5d6a7" stroke-width="2"/>',
        text(200, 92, f"for Linux {VERSION}", 18, fill="#37474f")])


def credits():
    return svg(320, 200, [
        '<rect x="0" y="0" width="320" height="200" fill="#ffffff"/>',
        f'<rect x="4" y="4" width="312" height="192" fill="none" stroke="{GREEN}" stroke-width="3"/>',
        f'<polygon points="{octagon(160, 62, 40)}" fill="{GREEN}"/>',
        f'<polygon points="{octagon(160, 62, 35)}" fill="{CREAM}"/>',
        bouquet(160, 57, 0.5),
        text(160, 132, "KIVO: an open identification key", 15.5, fill=DARK, weight="bold"),
        text(160, 158, "Made by the KIVO developers", 14, fill="#37474f"),
        text(160, 180, "Trees, flowers and every flora you care to key out", 11,
             fill="#607d8b", style="italic")])


def year_strip():
    return svg(127, 19, [
        '<rect x="0" y="0" width="127" height="19" fill="#ffffff"/>',
        text(63.5, 14, f"KIVO  \u00a9 {YEAR}", 11, weight="bold", fill="#37474f")])


def grid_with_leaf(size, cells=4, background=True):
    """A data grid of code marks with a leaf lying across it: the editor's picture and icon."""
    s = size / 160
    parts = []
    if background:
        parts.append(f'<rect x="{6 * s:.1f}" y="{6 * s:.1f}" width="{148 * s:.1f}" height="{148 * s:.1f}" '
                     f'rx="{14 * s:.1f}" fill="#eceff1" stroke="#546e7a" stroke-width="{3 * s:.1f}"/>')
    x0, y0, step = 22 * s, 22 * s, 116 * s / cells
    parts.append(f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{step * cells:.1f}" height="{step:.1f}" fill="#b0bec5"/>')
    parts.append(f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{step:.1f}" height="{step * cells:.1f}" fill="#b0bec5"/>')
    for i in range(cells + 1):
        parts.append(f'<line x1="{x0:.1f}" y1="{y0 + i * step:.1f}" x2="{x0 + cells * step:.1f}" '
                     f'y2="{y0 + i * step:.1f}" stroke="#546e7a" stroke-width="{1.5 * s:.1f}"/>')
        parts.append(f'<line x1="{x0 + i * step:.1f}" y1="{y0:.1f}" x2="{x0 + i * step:.1f}" '
                     f'y2="{y0 + cells * step:.1f}" stroke="#546e7a" stroke-width="{1.5 * s:.1f}"/>')
    marks = "+-*+-+*-+"
    k = 0
    for r in range(1, cells):
        for c in range(1, cells):
            cx, cy = x0 + (c + 0.5) * step, y0 + (r + 0.5) * step
            mark, k = marks[k % len(marks)], k + 1
            color = {"+": "#2e7d32", "-": "#c62828", "*": "#ef6c00"}[mark]
            w = step * 0.28
            if mark in "+-":
                parts.append(f'<line x1="{cx - w:.1f}" y1="{cy:.1f}" x2="{cx + w:.1f}" y2="{cy:.1f}" '
                             f'stroke="{color}" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')
            if mark == "+":
                parts.append(f'<line x1="{cx:.1f}" y1="{cy - w:.1f}" x2="{cx:.1f}" y2="{cy + w:.1f}" '
                             f'stroke="{color}" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')
            if mark == "*":
                for a in (0, 60, 120):
                    dx, dy = w * math.cos(math.radians(a)), w * math.sin(math.radians(a))
                    parts.append(f'<line x1="{cx - dx:.1f}" y1="{cy - dy:.1f}" x2="{cx + dx:.1f}" '
                                 f'y2="{cy + dy:.1f}" stroke="{color}" stroke-width="{3 * s:.1f}" stroke-linecap="round"/>')
    length, x, y, angle = 84 * s, 30 * s, 146 * s, 42
    parts.append(blade(x, y, length, angle, length * 0.42, "#43a047", DARK, f"{2.5 * s:.1f}"))
    a, b = turned(x, y, angle, 0, length * 0.12), turned(x, y, angle, 0, -length * 0.92)
    parts.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" '
                 f'stroke="{DARK}" stroke-width="{2 * s:.1f}"/>')
    for i in range(1, 5):
        v = -length * i / 5.5
        for side in (-1, 1):
            a = turned(x, y, angle, 0, v)
            b = turned(x, y, angle, side * length * 0.18, v - length * 0.1)
            parts.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" '
                         f'stroke="{DARK}" stroke-width="{1.2 * s:.1f}"/>')
    return "".join(parts)


def about():
    return svg(160, 160, [grid_with_leaf(160)])


def kivo_icon():
    """The identification program: the bunch of flowers in its octagon, with a lens."""
    return svg(256, 256, [
        f'<polygon points="{octagon(128, 128, 124)}" fill="{GREEN}"/>',
        f'<polygon points="{octagon(128, 128, 110)}" fill="{CREAM}"/>',
        bouquet(120, 112, 1.55),
        '<circle cx="186" cy="186" r="34" fill="#ffffff" fill-opacity="0.45" stroke="#37474f" stroke-width="10"/>',
        '<line x1="210" y1="210" x2="238" y2="238" stroke="#37474f" stroke-width="16" stroke-linecap="round"/>'])


def kivo_edit_icon():
    """The key editor: the grid with a leaf, and a pencil."""
    return svg(256, 256, [
        f'<g transform="scale(1.6)">{grid_with_leaf(160)}</g>',
        pencil(185, 150, 30)])


def pencil(x, y, angle):
    """A pencil standing at (x, y), its point downwards, turned `angle` degrees clockwise."""
    def shape(points, fill):
        corners = " ".join("%.1f,%.1f" % turned(x, y, angle, dx, dy) for dx, dy in points)
        return f'<polygon points="{corners}" fill="{fill}" stroke="#5d4037" stroke-width="4" stroke-linejoin="round"/>'
    return "".join([shape([(-12, -64), (12, -64), (12, 25), (-12, 25)], "#fbc02d"),
                    shape([(-12, -78), (12, -78), (12, -64), (-12, -64)], "#ef9a9a"),
                    shape([(-12, 25), (12, 25), (0, 50)], "#ffe0b2"),
                    shape([(-4, 40), (4, 40), (0, 50)], "#37474f")])


def main():
    render(emblem(), os.path.join(ROOT, "kivowin/ui/art/emblem.png"))
    render(logo(), os.path.join(ROOT, "kivowin/ui/art/logo.png"))
    render(credits(), os.path.join(ROOT, "kivowin/ui/art/credits.png"))
    render(year_strip(), os.path.join(ROOT, "kivowin/ui/art/year.png"))
    render(about(), os.path.join(ROOT, "kivoedit/ui/art/about.png"))
    icons = os.path.join(ROOT, "data/icons")
    os.makedirs(icons, exist_ok=True)
    for name, picture in (("kivo", kivo_icon()), ("kivo-edit", kivo_edit_icon())):
        with open(os.path.join(icons, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(picture)
        for size in ICON_SIZES:
            render(picture, os.path.join(icons, f"hicolor/{size}x{size}/apps/{name}.png"), size)


if __name__ == "__main__":
    main()
