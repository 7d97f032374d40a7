"""Writes the survey files of other programs that the import tests read.

Run with Debian's interpreter: /usr/bin/python3 make_fixtures.py (writes beside itself).
"""
import os

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Feuil1")
rows = [
    ["Matricule", "Est", "Nord", "Alt", "Code"],
    ["A1", 1000.5, 2000.25, 100.125, "Arbre isolé"],
    ["A2", 1010, 2010],
]
for r, row in enumerate(rows):
    for c, value in enumerate(row):
        sheet.write(r, c, value)
book.save(os.path.join(HERE, "releve.xls"))
