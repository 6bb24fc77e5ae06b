"""What a person holding a printed table sees, read from its PDF, one "key<TAB>value" line each.

Keys: pages (the number of pages), smallest (the smallest text size drawn, points),
overlaps (words of one printed line whose boxes overlap: a text running into its
neighbour's), overlap.<n> (the first few, "page: word | word"), hashes (cells printed
as ###), fonts (the fonts the PDF names, comma-separated), header.<page> and
footer.<page> (the words of the page's top and bottom margins in reading order,
right to left, each Hebrew word in its logical order).
Uses pdftotext and pdffonts (poppler-utils); run with Debian's /usr/bin/python3.
"""
import html
import re
import subprocess
import sys
import zlib

MARGIN_TEXT = 45  # points from the page's edge: the header and footer, not the cells
NUMBER = rb"[-+]?(?:\d+\.?\d*|\.\d+)"


def text_sizes(pdf):
    """The sizes of every text drawn: the Tf size scaled by the text matrix and the CTM."""
    data = open(pdf, "rb").read()
    sizes = []
    for m in re.finditer(rb"stream\r?\n", data):
        end = data.find(b"endstream", m.end())
        try:
            s = zlib.decompress(data[m.end():end])
        except zlib.error:
            continue
        if b"BT" not in s or b"Tf" not in s or s.startswith(b"%!"):
            continue  # not a page's content (a font program, say)
        tokens = re.findall(NUMBER + rb"|/[^\s/\[\]()<>]+|[A-Za-z'\"*]+|<[0-9A-Fa-f]*>|\(|\)|\[|\]", s)
        operands, ctm, tf, tm = [], [1.0], 0.0, 1.0
        for t in tokens:
            if re.fullmatch(NUMBER, t):
                operands.append(float(t))
                continue
            if t == b"q":
                ctm.append(ctm[-1])
            elif t == b"Q" and len(ctm) > 1:
                ctm.pop()
            elif t == b"cm" and len(operands) >= 6:
                a, b, c, d = operands[-6:-2]
                ctm[-1] *= abs(a * d - b * c) ** 0.5
            elif t == b"BT":
                tm = 1.0
            elif t == b"Tm" and len(operands) >= 6:
                a, b, c, d = operands[-6:-2]
                tm = abs(a * d - b * c) ** 0.5
            elif t == b"Tf" and operands:
                tf = operands[-1]
            elif t in (b"Tj", b"TJ", b"'", b'"'):
                sizes.append(tf * tm * ctm[-1])
            if t not in (b"[", b"]"):
                operands = []
    return sizes


def pages_of_words(pdf):
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = []
    for line in out.splitlines():
        page = re.search(r'<page width="([\d.]+)" height="([\d.]+)"', line)
        if page:
            pages.append((float(page[2]), []))
            continue
        w = re.search(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>', line)
        if w:
            pages[-1][1].append((float(w[1]), float(w[2]), float(w[3]), float(w[4]), html.unescape(w[5])))
    return pages


def logical(word):
    # pdftotext gives the glyphs of a right-to-left word in the order drawn.
    return word[::-1] if re.search("[\u0590-\u05FF]", word) else word


def reading_order(words):
    return " ".join(logical(w[4]) for w in sorted(words, key=lambda w: -w[2]))


def overlaps(words):
    lines = {}
    for w in words:
        lines.setdefault(round((w[1] + w[3]) / 2), []).append(w)
    found = []
    for ws in lines.values():
        ws.sort()
        for a, b in zip(ws, ws[1:]):
            if b[0] < a[2] - 0.3:
                found.append(f"{logical(a[4])} | {logical(b[4])}")
    return found


def main(pdf):
    out = []
    put = lambda key, value: out.append(f"{key}\t{value}")
    pages = pages_of_words(pdf)
    put("pages", len(pages))
    sizes = text_sizes(pdf)
    put("smallest", f"{min(sizes):.2f}" if sizes else "")
    found, hashes = [], 0
    for n, (height, words) in enumerate(pages, 1):
        cells = [w for w in words if MARGIN_TEXT <= w[1] and w[3] <= height - MARGIN_TEXT]
        found += [f"{n}: {o}" for o in overlaps(cells)]
        hashes += sum("###" in w[4] for w in cells)
        put(f"header.{n}", reading_order([w for w in words if w[3] < MARGIN_TEXT]))
        put(f"footer.{n}", reading_order([w for w in words if w[1] > height - MARGIN_TEXT]))
    put("overlaps", len(found))
    for i, o in enumerate(found[:5]):
        put(f"overlap.{i}", o)
    put("hashes", hashes)
    fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True, check=True).stdout.splitlines()[2:]
    put("fonts", ",".join(sorted({f.split()[0].split("+")[-1] for f in fonts if f.strip()})))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
