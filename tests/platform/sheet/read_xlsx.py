"""Dumps what the sheet tests check of an .xlsx file, one "key<TAB>value" line each.

Keys: S<n>.name, S<n>.rtl, S<n>.rows (the last row), S<n>.fit (pages wide x high
when printing fits the sheet to pages, else empty), S<n>.print (paper, orientation,
centred across or not, the rows printed on every page), S<n>.scale (per cent, when
set), S<n>.order (the page order, when set), S<n>.titlecols (the columns printed on
every page), S<n>.area (the cells printed, when limited), S<n>.header and S<n>.footer (the page header
and footer as stored, when set), S<n>.margins (left right top bottom, inches), S<n>.rowbreaks (the
rows, 0-based, that begin a page), S<n>.merges,
S<n>.width.<column letter> (stored width),
S<n>.height.<row> (points), and per written cell S<n>!<ref>.<property>.
Cell formats are looked up by the cell's own format index in openpyxl's tables.
Run with Debian's /usr/bin/python3, which has openpyxl.
"""
import datetime
import re
import sys
import zipfile
from xml.etree import ElementTree

import openpyxl
from openpyxl.styles.numbers import BUILTIN_FORMATS
from openpyxl.utils.datetime import to_excel

NS = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def text(value):
    return str(value).replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")


def colour(c):
    if c is None or c.type != "rgb":
        return "" if c is None else c.type
    return c.rgb


def main(path):
    book = openpyxl.load_workbook(path)
    archive = zipfile.ZipFile(path)
    out = []
    put = lambda key, value: out.append(f"{key}\t{text(value)}")
    for n, ws in enumerate(book.worksheets):
        s = f"S{n}"
        put(f"{s}.name", ws.title)
        put(f"{s}.rtl", int(bool(ws.sheet_view.rightToLeft)))
        put(f"{s}.rows", ws.max_row)
        fits = ws.sheet_properties.pageSetUpPr is not None and ws.sheet_properties.pageSetUpPr.fitToPage
        pages = lambda n: 1 if n is None else n  # 1 is the value a file may leave out
        put(f"{s}.fit", f"{pages(ws.page_setup.fitToWidth)}x{pages(ws.page_setup.fitToHeight)}" if fits else "")
        p = ws.page_setup
        put(f"{s}.print", f"{p.paperSize} {p.orientation} {int(bool(ws.print_options.horizontalCentered))} {ws.print_title_rows or ''}")
        put(f"{s}.scale", p.scale or "")
        put(f"{s}.order", p.pageOrder or "")
        put(f"{s}.titlecols", ws.print_title_cols or "")
        area = ws.print_area or ""
        put(f"{s}.area", ",".join(area) if isinstance(area, (list, tuple)) else area)
        put(f"{s}.merges", " ".join(sorted(str(r) for r in ws.merged_cells.ranges)))
        put(f"{s}.rowbreaks", ",".join(str(b.id) for b in ws.row_breaks.brk))
        m = ws.page_margins
        put(f"{s}.margins", f"{m.left:g} {m.right:g} {m.top:g} {m.bottom:g}")
        for letter, dim in ws.column_dimensions.items():
            if dim.customWidth:
                put(f"{s}.width.{letter}", repr(dim.width))
        for row, dim in ws.row_dimensions.items():
            if dim.customHeight:
                put(f"{s}.height.{row}", repr(dim.height))
        # Only the cells the file holds, with their own format index: openpyxl
        # drops the formats of merged cells other than the top-left one.
        xml = ElementTree.fromstring(archive.read(f"xl/worksheets/sheet{n + 1}.xml"))
        for part in ("header", "footer"):
            stored = xml.find(f"{NS}headerFooter/{NS}odd{part.capitalize()}")
            if stored is not None:
                put(f"{s}.{part}", stored.text or "")
        for c_el in xml.iter(f"{NS}c"):
            ref = c_el.get("r")
            c = f"{s}!{ref}"
            value = ws[ref].value
            if isinstance(value, (datetime.datetime, datetime.date, datetime.time)):
                put(f"{c}.value", repr(to_excel(value)))
                put(f"{c}.type", "datetime")
            elif value is None:
                put(f"{c}.type", "none")
            elif isinstance(value, str):
                # Control characters are stored as _xHHHH_, which readers turn back.
                put(f"{c}.value", re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), value))
                put(f"{c}.type", "text")
            else:
                put(f"{c}.value", repr(float(value)))
                put(f"{c}.type", "number")
            xf = int(c_el.get("s", "0"))
            put(f"{c}.styled", int(xf != 0))
            if xf == 0:
                continue
            style = book._cell_styles[xf]
            fmt = style.numFmtId
            put(f"{c}.numfmt", BUILTIN_FORMATS.get(fmt) or book._number_formats[fmt - 164])
            fill = book._fills[style.fillId]
            put(f"{c}.fill", f"{fill.fill_type or ''} {colour(fill.fgColor) if fill.fill_type else ''}".strip())
            f = book._fonts[style.fontId]
            put(f"{c}.font", f"{f.name}|{int(bool(f.b))}|{f.sz:g}|{colour(f.color)}")
            a = book._alignments[style.alignmentId]
            put(f"{c}.align", f"{a.horizontal or ''}|{a.vertical or ''}|{int(a.textRotation or 0)}|{int(bool(a.wrap_text))}")
            border = book._borders[style.borderId]
            for side in ("left", "right", "top", "bottom"):
                b = getattr(border, side)
                put(f"{c}.border.{side}", f"{b.style or ''} {colour(b.color) if b.style else ''}".strip())
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
