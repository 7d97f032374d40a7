"""Writes the .xlsx workbooks that the import tests read, as other programs lay them out,
and a few damaged ones. Standard library only: python3 make_workbooks.py (writes beside
itself)."""
import os
import warnings
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

CONTENT_TYPES = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="xml" ContentType="application/xml"/></Types>'
)


def workbook(sheets):
    names = "".join(
        f'<sheet name="{name}" sheetId="{i + 1}" r:id="rId{i + 1}"/>'
        for i, name in enumerate(sheets)
    )
    return (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        f"<sheets>{names}</sheets></workbook>"
    )


def rels(count):
    items = "".join(
        f'<Relationship Id="rId{i + 1}" Target="worksheets/sheet{i + 1}.xml" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"/>'
        for i in range(count)
    )
    return (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f"{items}</Relationships>"
    )


def sheet(rows):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        f"<sheetData>{rows}</sheetData></worksheet>"
    )


def shared(strings):
    items = "".join(f"<si><t>{s}</t></si>" for s in strings)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        f"{items}</sst>"
    )


def write(name, sheets, strings=None, extra=()):
    with zipfile.ZipFile(os.path.join(HERE, name), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("xl/workbook.xml", workbook([n for n, _ in sheets]))
        z.writestr("xl/_rels/workbook.xml.rels", rels(len(sheets)))
        for i, (_, rows) in enumerate(sheets):
            z.writestr(f"xl/worksheets/sheet{i + 1}.xml", sheet(rows))
        if strings is not None:
            z.writestr("xl/sharedStrings.xml", shared(strings))
        for part, text in extra:
            z.writestr(part, text)


def text(ref, s):
    return f'<c r="{ref}" t="s"><v>{s}</v></c>'


def num(ref, v):
    return f'<c r="{ref}"><v>{v}</v></c>'


# A survey office's workbook: a title sheet of text, the points on the second sheet.
strings = ["Relevé RN12", "Opérateur", "J. Martin", "Matricule", "Est", "Nord", "Alt",
           "S1", "S2", "S3", "Code"]
cover = (
    f'<row r="1">{text("A1", 0)}</row>'
    f'<row r="3">{text("A3", 1)}{text("B3", 2)}</row>'
    f'<row r="4">{text("A4", 0)}</row>'
)
points = (
    f'<row r="1">{text("A1", 3)}{text("B1", 4)}{text("C1", 5)}{text("D1", 6)}</row>'
    f'<row r="2">{text("A2", 7)}{num("B2", "652310.123")}{num("C2", "6862140.456")}'
    f'{num("D2", "45.201")}</row>'
    f'<row r="3">{text("A3", 8)}{num("B3", "652320.5")}{num("C3", "6862150.25")}</row>'
    f'<row r="4">{text("A4", 9)}{num("B4", "652330.0004")}{num("C4", "6862160.9996")}'
    f'{num("D4", "0.001")}</row>'
)
write("classeur.xlsx", [("Garde", cover), ("Points", points)], strings)

# Number cells that do not read, each in the X column of its own point.
bad = "".join(
    f'<row r="{r}">{text(f"A{r}", 0)}{num(f"B{r}", v)}{num(f"C{r}", "6862140")}</row>'
    for r, v in [(1, "652310.5"), (2, "652345,123"), (3, "1e309"), (4, "0x10"), (5, "12.5.6")]
)
write("nombres.xlsx", [("Points", bad)], ["P"])

# A shared string whose index is out of the table, and one without any table.
write("chaines.xlsx",
      [("Points", f'<row r="1">{text("A1", 7)}{num("B1", "1")}{num("C1", "2")}</row>')], ["P"])
write("sans_chaines.xlsx",
      [("Points", f'<row r="1">{text("A1", 0)}{num("B1", "1")}{num("C1", "2")}</row>')])

# Row numbers and columns at the limits of a sheet.
write("limites.xlsx", [("Points", '<row r="2147483647"><c r="A1"><v>1</v></c></row>'
                                  '<row><c><v>2</v></c></row>')])
wide = "".join(f'<row r="{r}">{num(f"A{r}", r)}{num(f"B{r}", r)}{num(f"C{r}", r)}'
               f'{num(f"XFD{r}", r)}</row>' for r in range(1, 4))
write("large.xlsx", [("Points", wide)])

# Two parts of one name.
with zipfile.ZipFile(os.path.join(HERE, "doublon.xlsx"), "w") as z:
    z.writestr("[Content_Types].xml", CONTENT_TYPES)
    z.writestr("xl/workbook.xml", workbook(["Points"]))
    z.writestr("xl/_rels/workbook.xml.rels", rels(1))
    z.writestr("xl/worksheets/sheet1.xml", sheet(f'<row r="1">{num("A1", 1)}</row>'))
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # the duplicate is the point
        z.writestr("xl/worksheets/sheet1.xml", sheet(f'<row r="1">{num("A1", 2)}</row>'))
