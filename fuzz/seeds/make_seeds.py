"""Writes the seeds of the workbook harnesses beside itself: a small workbook of three points
(shared and inline strings, numbers) and, for the sheet harness, its sheet XML, a NUL and its
shared strings."""
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

sheet = (HEAD + f'<worksheet xmlns="{MAIN}"><sheetData>'
         '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
         '<c r="C1" t="s"><v>2</v></c><c r="D1" t="inlineStr"><is><t>Z</t></is></c></row>'
         '<row r="2"><c r="A2" t="s"><v>3</v></c><c r="B2"><v>652310.125</v></c>'
         '<c r="C2"><v>6862140.5</v></c><c r="D2"><v>45.2</v></c></row>'
         '<row r="3"><c r="A3"><v>102</v></c><c r="B3"><v>652311</v></c>'
         '<c r="C3"><v>6862141.25</v></c></row></sheetData></worksheet>')
strings = (HEAD + f'<sst xmlns="{MAIN}" count="4" uniqueCount="4"><si><t>No</t></si>'
           '<si><t>X</t></si><si><t>Y</t></si><si><t>P1</t></si></sst>')
workbook = (HEAD + f'<workbook xmlns="{MAIN}" xmlns:r="http://schemas.openxmlformats.org/'
            'officeDocument/2006/relationships"><sheets>'
            '<sheet name="Points" sheetId="1" r:id="rId1"/></sheets></workbook>')
rels = (HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
        'relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/'
        'officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
        '</Relationships>')

with zipfile.ZipFile(os.path.join(HERE, "points.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", workbook)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/worksheets/sheet1.xml", sheet)
    z.writestr("xl/sharedStrings.xml", strings)
with open(os.path.join(HERE, "sheet.xml"), "wb") as f:
    f.write(sheet.encode() + b"\0" + strings.encode())
