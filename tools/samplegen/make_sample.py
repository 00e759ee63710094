#!/usr/bin/env python3
"""Writes the sample key TREES (trees of Central Europe) into samples/.

The key files follow the layouts the editor writes: the title page with CR LF line ends, the
taxa as 80-byte records followed by one record of 80 "$", the states as 80-byte records, the
data as 40-byte records grouped by state (spaces after the last taxon of each state's last
record), and an index file of groups and buttons. Notes are Windows-1252 text; pictures are
our own drawings (JPEG, and one numbered GIF series).

Usage: tools/samplegen/make_sample.py [OUTPUT_FOLDER]   (default: samples/ of the project)
"""

import itertools
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import drawings as d
import flora

KEY = "TREES"
RECORD = 80
DATA_RECORD = 40
TITLE = [
    "TREES OF CENTRAL EUROPE",
    "",
    "An identification key to 38 native and commonly planted trees",
    "of the woods, parks and hedgerows of Central Europe",
    "",
    "Key written for KIVO by the KIVO project",
    "(c) 2026 The KIVO developers",
    "",
    "Score what you see on the leaves, needles, cones, fruits, flowers,",
    "bark, twigs and buds, in any order. Pictures and notes are given",
    "for many of the trees.",
]


def record(text, size):
    data = text.encode("cp1252")
    if len(data) > size:
        raise ValueError(f"{text!r} is longer than {size} bytes")
    return data.ljust(size, b" ")


def taxon_text(code, scientific, common):
    text = f"{scientific}/{common}"
    if code in flora.PICTURED:
        text += f"|{code}"
    if code in flora.NOTES:
        text += f">{code}.TXT"
    return text


def states_in_order():
    """Every state in key order, with the index buttons as (group, caption, image, first, last)."""
    states, buttons = [], []
    for group, group_buttons in flora.GROUPS:
        for caption, image, button_states in group_buttons:
            first = len(states) + 1
            states += button_states
            buttons.append((group, caption, image, [(first, len(states))]))
    for group, caption, image, sources in flora.GATHERING_BUTTONS:
        ranges = [b[3][0] for b in buttons if b[1] in sources]
        position = max(i for i, b in enumerate(buttons) if b[0] == group) + 1
        buttons.insert(position, (group, caption, image, ranges))
    return states, buttons


def matrix(states):
    codes = [code for code, _, _ in flora.TAXA]
    known = set(codes)
    rows = []
    for state in states:
        row = dict.fromkeys(codes, "-")
        for mark, key in (("+", "plus"), ("*", "both"), ("?", "unknown")):
            for code in state[key]:
                if code not in known:
                    raise ValueError(f"unknown taxon {code} in {state['text']!r}")
                if row[code] != "-":
                    raise ValueError(f"{code} given twice in {state['text']!r}")
                row[code] = mark
        rows.append("".join(row[c] for c in codes))
    return rows


def check_distinguishable(rows):
    """Every two taxa must differ in some state where one has "+" and the other "-"."""
    names = [t[1] for t in flora.TAXA]
    for a, b in itertools.combinations(range(len(names)), 2):
        if not any({row[a], row[b]} == {"+", "-"} for row in rows):
            raise ValueError(f"{names[a]} and {names[b]} cannot be told apart")


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def write_key(folder):
    states, buttons = states_in_order()
    rows = matrix(states)
    check_distinguishable(rows)
    taxa = len(flora.TAXA)
    per_state = (taxa - 1) // DATA_RECORD + 1

    write(folder, KEY + ".DES", "".join(line + "\r\n" for line in TITLE).encode("cp1252"))
    tax = b"".join(record(taxon_text(*t), RECORD) for t in flora.TAXA) + b"$" * RECORD
    write(folder, KEY + ".TAX", tax)
    write(folder, KEY + ".CHR", b"".join(record(s["text"], RECORD) for s in states))
    data = b"".join(record(row[k * DATA_RECORD:(k + 1) * DATA_RECORD], DATA_RECORD)
                    for row in rows for k in range(per_state))
    write(folder, KEY + ".DAT", data)

    groups = []
    for group, _ in flora.GROUPS:
        mine = [b for b in buttons if b[0] == group]
        groups.append(group)
        groups.append(str(len(mine)))
        for _, caption, image, ranges in mine:
            groups.append(caption + (f"|{image}" if image else ""))
            if len(ranges) == 1:
                groups.append(f"{ranges[0][0]} {ranges[0][1]}")
            else:
                groups.append(" ".join([str(-len(ranges))] + [f"{a} {b}" for a, b in ranges]))
    index = [f"{len(flora.GROUPS)} 22 2"] + groups
    write(folder, KEY + ".IND", "".join(line + "\r\n" for line in index).encode("cp1252"))

    for code, text in flora.NOTES.items():
        write(folder, code + ".TXT", wrap(text).encode("cp1252"))
    print(f"{KEY}: {taxa} taxa, {len(states)} states, {len(buttons)} index buttons, "
          f"{len(flora.NOTES)} notes")
    return [b[2] for b in buttons if b[2]]


def wrap(text, width=72):
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    lines.append(line)
    return "".join(l + "\r\n" for l in lines)


# ---- pictures ------------------------------------------------------------------------------

W, H = 400, 300


def caption(scientific, common):
    return [d.text(W / 2, H - 32, scientific, size=20, style="italic", weight="bold"),
            d.text(W / 2, H - 10, common, size=15)]


def frame(body, scientific, common):
    border = f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" fill="none" stroke="#8d6e63" stroke-width="2"/>'
    return d.svg(W, H, [border] + body + caption(scientific, common))


def tree_of(code):
    if code in ("ABAL", "PCAB", "PSME", "LADE"):
        return d.conifer(100, 240, 200)
    if code in ("PISY",):
        return d.broad_tree(100, 240, 200, color=d.NEEDLE, slender=True)
    if code == "TABA":
        return d.broad_tree(100, 240, 150, color="#1b5e20")
    if code == "BEPE":
        return d.birch(100, 240, 190)
    return d.broad_tree(100, 240, 200)


def detail_of(code):
    x, y = 290, 170
    return {
        "ABAL": d.needle_sprig(x, 70, 150, "single") + d.cone(x, 225, 90, 34, upright=True),
        "PCAB": d.needle_sprig(x, 50, 150, "single") + d.cone(x, 80, 140, 40),
        "PISY": d.needle_sprig(x, 70, 150, "pairs") + d.cone(x, 140, 60, 36, color="#a1887f"),
        "TABA": d.needle_sprig(x, 80, 150, "single") + ''.join(
            f'<circle cx="{x + dx}" cy="{175 + dy}" r="11" fill="#e53935"/>'
            f'<circle cx="{x + dx}" cy="{171 + dy}" r="4" fill="#33691e"/>'
            for dx, dy in [(-30, 0), (10, 20), (40, -5)]),
        "FASY": d.leaf_path(x - 30, 200, 110, 60, -15, veins=7) + d.nut(x + 55, 190, 40, "#8d6e63"),
        "QURO": d.oak_leaf(x - 20, 215, 150, -10) + d.acorn(x + 60, 170, 50, stalk=40),
        "BEPE": d.leaf_path(x - 30, 190, 80, 70, -20, veins=4) + d.leaf_path(x + 40, 200, 70, 60, 25, veins=4),
        "ACPS": d.maple_leaf(x - 10, 120, 80) + d.winged_pair(x + 40, 220, 60, 70),
        "TICO": d.leaf_path(x - 20, 200, 110, 110, -10, veins=4, base_heart=True),
        "AEHI": d.palmate_compound(x, 150, 95),
    }[code]


def taxon_picture(code):
    _, scientific, common = next(t for t in flora.TAXA if t[0] == code)
    return frame([tree_of(code), detail_of(code)], scientific, common)


def oak_series():
    """Three views of the pedunculate oak: leaf, acorns, the tree."""
    name, common = "Quercus robur", "pedunculate oak"
    return [
        frame([d.oak_leaf(W / 2, 235, 200, 0), d.text(W / 2, 30, "Leaf: ear-like lobes, short stalk", 15)], name, common),
        frame([d.acorn(150, 150, 70, stalk=60), d.acorn(250, 160, 64, stalk=70),
               f'<line x1="150" y1="68" x2="250" y2="68" stroke="{d.BARK}" stroke-width="4"/>',
               d.text(W / 2, 30, "Acorns on long stalks", 15)], name, common),
        frame([d.broad_tree(W / 2, 245, 210), d.text(W / 2, 30, "A broad, irregular crown", 15)], name, common),
    ]


def index_pictures():
    pictures = {}
    body = []
    for i, kind in enumerate(["smooth", "peeling", "furrowed", "flaking"]):
        x = 20 + i * 95
        body += [d.bark_swatch(x, 40, 80, 170, kind), d.text(x + 40, 232, kind, 15)]
    pictures["BARK"] = body, "Bark", "smooth, peeling, furrowed, flaking"
    body = []
    for i, (kind, label) in enumerate([("single", "single"), ("pairs", "in pairs"),
                                       ("fives", "in fives"), ("tufts", "in tufts")]):
        y = 42 + i * 56
        body += [d.needle_sprig(240, y, 220, kind, reach=0.5), d.text(20, y + 6, label, 15, anchor="start")]
    pictures["NEEDLES"] = body, "Needles", "how the needles sit on the shoot"
    pictures["LEAVES"] = ([d.leaf_path(60, 200, 120, 60, 0, veins=5), d.text(60, 225, "simple", 14),
                           d.oak_leaf(150, 200, 130), d.text(150, 225, "lobed", 14),
                           d.pinnate(245, 200, 140, 4, 35), d.text(245, 225, "pinnate", 14),
                           d.palmate_compound(345, 120, 60), d.text(345, 225, "palmate", 14)],
                          "Leaves", "simple, lobed, pinnate, palmate")
    pictures["FRUITS"] = ([d.acorn(60, 130, 60, stalk=30), d.text(60, 225, "acorn", 14),
                           d.nut(150, 140, 60), d.text(150, 225, "nut", 14),
                           d.winged_pair(245, 170, 70, 120), d.text(245, 225, "winged", 14),
                           d.berries(345, 150, 60), d.text(345, 225, "fleshy", 14)],
                          "Fruits", "acorns, nuts, winged and fleshy fruits")
    return {ref: frame(body, title, sub) for ref, (body, title, sub) in pictures.items()}


def write_pictures(folder, index_images):
    for code in flora.PICTURED:
        d.render(taxon_picture(code), os.path.join(folder, code + ".JPG"), ["-quality", "88"])
    for number, picture in enumerate(oak_series(), start=1):
        d.render(picture, os.path.join(folder, f"{flora.GIF_SERIES}{number:02d}.GIF"))
    pictures = index_pictures()
    for ref in index_images:
        d.render(pictures[ref], os.path.join(folder, ref.upper() + ".JPG"), ["-quality", "88"])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "samples")
    os.makedirs(folder, exist_ok=True)
    index_images = write_key(folder)
    write_pictures(folder, index_images)


if __name__ == "__main__":
    main()
