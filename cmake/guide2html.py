#!/usr/bin/env python3
"""Turn the user guide (Markdown) into one self-contained HTML help page.

Usage: guide2html.py GUIDE.md OUTPUT_DIR

Writes OUTPUT_DIR/index.html and copies every picture the guide shows into OUTPUT_DIR, keeping
its path relative to the guide. A picture the guide names but that does not exist stops the
conversion, so that the help never ships with a broken picture.
"""
import html
import pathlib
import re
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; line-height: 1.5; max-width: 52em; margin: 1em auto;
       padding: 0 1em; color: #222; background: #fff; }}
h1, h2, h3 {{ line-height: 1.2; }}
h2 {{ border-bottom: 1px solid #ccc; padding-bottom: 0.2em; margin-top: 2em; }}
img {{ max-width: 100%; height: auto; border: 1px solid #ccc; }}
code, pre {{ font-family: monospace; background: #f4f4f4; }}
pre {{ padding: 0.6em; overflow-x: auto; }}
table {{ border-collapse: collapse; margin: 1em 0; }}
th, td {{ border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }}
.toc {{ background: #f8f8f8; border: 1px solid #ddd; padding: 0.5em 1em; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""

IMAGE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)")


def pictures(text):
    """The relative paths of the pictures the guide shows."""
    return [m.group(1) for m in IMAGE.finditer(text) if "://" not in m.group(1)]


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    guide = pathlib.Path(argv[1])
    out = pathlib.Path(argv[2])
    text = guide.read_text(encoding="utf-8")

    missing = [p for p in pictures(text) if not (guide.parent / p).is_file()]
    if missing:
        sys.stderr.write("guide2html: pictures not found: %s\n" % ", ".join(missing))
        return 1

    converter = markdown.Markdown(extensions=["tables", "fenced_code", "toc", "sane_lists"],
                                  extension_configs={"toc": {"toc_depth": "2-3"}})
    body = converter.convert(text)
    title_match = re.search(r"^# (.+)$", text, re.MULTILINE)
    title = title_match.group(1).strip() if title_match else "Help"

    out.mkdir(parents=True, exist_ok=True)
    for picture in pictures(text):
        target = out / picture
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(guide.parent / picture, target)
    index = out / "index.html"
    index.write_text(PAGE.format(title=html.escape(title), body=body), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
