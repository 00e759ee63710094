"""Lists the texts of Qt translation files (.ts) that wait for a translation.

Usage: untranslated.py FILE.ts...  Prints one line per file with its count, then each text
that waits; exits 1 when any does.
"""
import sys
import xml.etree.ElementTree as ElementTree


def waiting(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform") or [translation]
            unfinished = translation.get("type") in ("unfinished", "obsolete", "vanished")
            if unfinished or any(not (form.text or "").strip() for form in forms):
                yield name, message.findtext("source")


def main(paths):
    total = 0
    for path in paths:
        texts = list(waiting(path))
        total += len(texts)
        print(f"{path}: {len(texts)} untranslated")
        for context, source in texts:
            print(f"    {context}: {source!r}")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
