"""Writes the DXF files of other programs that the reader tests read, with ezdxf.

Run with Debian's interpreter: /usr/bin/python3 make_fixtures.py (writes beside itself).
"""
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def add_block_with_attribute(doc):
    blk = doc.blocks.new(name="PYLONE")
    blk.add_circle((0, 0), radius=1)
    blk.add_attdef("NUMERO", insert=(1.5, 0), dxfattribs={"height": 0.5, "prompt": "Numéro"})
    return blk


def fill_common(doc, msp, r12):
    doc.layers.add("Réseau", color=1)
    doc.layers.add("Texte", color=5)
    add_block_with_attribute(doc)
    msp.add_line((0, 0), (100, 50), dxfattribs={"layer": "Réseau", "color": 3})
    msp.add_circle((10, 10), radius=5)
    msp.add_arc((20, 20), radius=4, start_angle=30, end_angle=120)
    msp.add_point((5, 6, 7))
    msp.add_text("Pylône n°1", dxfattribs={"layer": "Texte", "height": 2.5, "rotation": 45}).set_placement((30, 30))
    ref = msp.add_blockref("PYLONE", (50, 50), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    ref.add_auto_attribs({"NUMERO": "P7"})
    msp.add_3dface([(0, 0, 0), (1, 0, 1), (1, 1, 2), (0, 1, 3)])
    msp.add_solid([(60, 0), (70, 0), (60, 10), (70, 10)])
    msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], close=True)
    msp.add_polyline3d([(0, 0, 1), (5, 5, 2), (10, 0, 3)])
    dim = msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(100, 0))
    dim.render()


def r2000():
    doc = ezdxf.new("R2000", setup=True)
    msp = doc.modelspace()
    fill_common(doc, msp, r12=False)
    msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0), (10, 10), (0, 10)], format="xyseb", close=True)
    msp.add_ellipse((200, 100), major_axis=(30, 10), ratio=0.5, start_param=0, end_param=math.pi)
    msp.add_mtext("Première ligne\\P{\\fArial|b1;Gras} et \\H2.5;grand", dxfattribs={"char_height": 2}).set_location((0, 80))
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    pat = msp.add_hatch()
    pat.set_pattern_fill("ANSI31", scale=2)
    edges = pat.paths.add_edge_path()
    edges.add_line((20, 0), (30, 0))
    edges.add_arc((30, 5), radius=5, start_angle=-90, end_angle=90)
    edges.add_line((30, 10), (20, 10))
    edges.add_line((20, 10), (20, 0))
    msp.add_leader([(0, 0), (10, 10), (20, 10)])
    msp.add_spline([(0, 0), (10, 20), (20, 0), (30, 20)])
    msp.add_spline([(0, 0), (5, 5), (10, 0)])
    layout = doc.layouts.new("Feuille A3")
    layout.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units="mm")
    layout.add_line((10, 10), (410, 10))
    doc.saveas(os.path.join(HERE, "foreign_r2000.dxf"))


def r12():
    doc = ezdxf.new("R12")
    fill_common(doc, doc.modelspace(), r12=True)
    doc.saveas(os.path.join(HERE, "foreign_r12.dxf"))


def encodings():
    for version, name in (("R2000", "latin1_r2000.dxf"), ("R2018", "utf8_r2018.dxf")):
        doc = ezdxf.new(version)
        doc.layers.add("Élévation")
        msp = doc.modelspace()
        msp.add_text("Pylône à côté de l'église — 12 €", dxfattribs={"layer": "Élévation"})
        msp.add_text("Δ = 3 Ω")
        doc.saveas(os.path.join(HERE, name))


def save(doc, name):
    doc.saveas(os.path.join(HERE, name))


def square(msp_or_block, x, y, size, attribs=None):
    pts = [(x, y), (x + size, y), (x + size, y + size), (x, y + size)]
    return msp_or_block.add_lwpolyline(pts, close=True, dxfattribs=attribs or {})


def fidelity():
    """One small file per fault other programs showed us."""
    doc = ezdxf.new("R2000")
    square(doc.blocks.new("CARRE"), 0, 0, 1, {"color": 0})  # by block: red
    doc.modelspace().add_blockref("CARRE", (0, 0), dxfattribs={
        "column_count": 3, "row_count": 2, "column_spacing": 2, "row_spacing": 3, "color": 1})
    save(doc, "minsert.dxf")

    doc = ezdxf.new("R2000")
    doc.modelspace().add_solid([(0, 0), (10, 0), (0, 10), (10, 10)], dxfattribs={"color": 1})
    save(doc, "solid.dxf")

    doc = ezdxf.new("R2000")  # edges neither in order nor head to tail, as some programs write
    hatch = doc.modelspace().add_hatch(color=1)
    edges = hatch.paths.add_edge_path()
    edges.add_line((0, 0), (10, 0))
    edges.add_line((0, 10), (10, 10))
    edges.add_line((10, 0), (10, 10))
    edges.add_line((0, 10), (0, 0))
    save(doc, "hatch_edges.dxf")

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for i, (h, v) in enumerate([(0, 1), (1, 1), (2, 1), (0, 2), (2, 3), (4, 0), (3, 0), (5, 0)]):
        text = msp.add_text(f"T{h}{v}", dxfattribs={"height": 2})
        text.dxf.halign, text.dxf.valign = h, v
        text.dxf.insert, text.dxf.align_point = (0, 10 * i), (20, 10 * i)
    save(doc, "text_align.dxf")

    for units, name, size in ((4, "units_mm.dxf", (420, 297)), (1, "layout_inches.dxf", (11.7, 8.3))):
        doc = ezdxf.new("R2000", units=units)
        layout = doc.layouts.new("A3" if units == 4 else "A4")
        layout.page_setup(size=size, margins=(0, 0, 0, 0), units="mm" if units == 4 else "inch")
        layout.add_line((10, 10), (100, 100))
        save(doc, name)

    for page, text in (("ANSI_1251", "Опора №7"), ("ANSI_1250", "Słup Žluťoučký")):
        doc = ezdxf.new("R2000")
        doc.encoding = "cp" + page[5:]
        doc.layers.add(text.split()[0])
        doc.modelspace().add_text(text, dxfattribs={"layer": text.split()[0]})
        save(doc, page.lower() + ".dxf")

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_text("H", dxfattribs={"height": 10, "insert": (0, 0)})
    msp.add_mtext("M", dxfattribs={"char_height": 10, "insert": (20, 0), "attachment_point": 7})
    save(doc, "text_height.dxf")

    doc = ezdxf.new("R2000")
    doc.layers.add("ROUGE", color=1)
    block = doc.blocks.new("SYMBOLE")
    block.add_line((0, 0), (10, 0))  # layer 0, colour by layer
    block.add_line((0, 5), (10, 5), dxfattribs={"color": 0})  # by block
    msp = doc.modelspace()
    msp.add_blockref("SYMBOLE", (0, 0), dxfattribs={"layer": "ROUGE"})
    msp.add_blockref("SYMBOLE", (0, 20), dxfattribs={"layer": "ROUGE", "color": 3})
    save(doc, "block_layer0.dxf")

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 0, 1), (10, 0, 1, 1), (20, 0)], format="xyse")  # tapered
    msp.add_line((0, 10), (10, 10), dxfattribs={"thickness": 5})
    msp.add_circle((30, 0), 2, dxfattribs={"extrusion": (0.6, 0, 0.8)})
    msp.add_text("Z", dxfattribs={"insert": (0, 20, 3)})
    save(doc, "details.dxf")


if __name__ == "__main__":
    r2000()
    r12()
    encodings()
    fidelity()
