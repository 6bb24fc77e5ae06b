"""Prints each .xlsx file's first-sheet texts: the file name, a tab, then the texts of its
cells in order, "|" between them; "damaged" in their place when the sheet does not read.
Run with Debian's /usr/bin/python3."""
import sys
import zipfile
from xml.etree import ElementTree

NS = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"

for path in sys.argv[1:]:
    try:
        sheet = ElementTree.fromstring(zipfile.ZipFile(path).read("xl/worksheets/sheet1.xml"))
        texts = "|".join(t.text or "" for t in sheet.iter(NS + "t"))
    except Exception:
        texts = "damaged"
    print(f"{path}\t{texts}")
