"""Prints what ezdxf reads in a DXF file, one line a fact, for tests to compare.

Usage: /usr/bin/python3 ezdxf_describe.py FILE
"""
import sys

import ezdxf


def describe(entity):
    kind = entity.dxftype()
    if kind == "INSERT":
        d = entity.dxf
        return f"INSERT {d.name} {d.column_count}x{d.row_count} {d.column_spacing:g} {d.row_spacing:g}"
    if kind == "TEXT":
        return f"TEXT {entity.dxf.text} {entity.dxf.halign} {entity.dxf.valign}"
    if kind == "HATCH":
        return f"HATCH {entity.dxf.pattern_name}"
    return kind


def main(path):
    doc = ezdxf.readfile(path)
    print(f"$INSUNITS {doc.header.get('$INSUNITS', 0)}")
    print(f"$DWGCODEPAGE {doc.header.get('$DWGCODEPAGE', '')}")
    for name in doc.layouts.names_in_taborder():
        if name == "Model":
            continue
        layout = doc.layouts.get(name)
        width, height = layout.dxf.paper_width, layout.dxf.paper_height
        print(f"LAYOUT {name} {width:g} x {height:g} mm")
    for entity in doc.modelspace():
        print(describe(entity))


if __name__ == "__main__":
    main(sys.argv[1])
