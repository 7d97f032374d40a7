# Writes a 100,000-entity DXF like bench_dxf's drawing (lines, light polylines with a bulge,
# circles, arcs, texts, block references with an attribute, on four layers, extended data on one
# entity in ten), made by ezdxf, for timing the reading side by side with another DXF reader:
#   python3 bench/dxf_100k.py /tmp/big.dxf
#   voltrace-cli drawing info /tmp/big.dxf        and   ogrinfo -so -al /tmp/big.dxf
import sys

import ezdxf

path = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
doc = ezdxf.new("R2010")
msp = doc.modelspace()
for i in range(4):
    doc.layers.add(f"Couche {i}", color=i + 1)
block = doc.blocks.new("Pylône")
block.add_circle((0, 0), 1)
block.add_attdef("NUM", (0, 0), dxfattribs={"height": 0.5, "prompt": "Numéro"})
for i in range(count):
    x, y = 900000 + (i % 1000) * 3.5, 6500000 + (i // 1000) * 2.5
    attribs = {"layer": f"Couche {i % 4}"}
    kind = i % 6
    if kind == 0:
        e = msp.add_line((x, y), (x + 2, y + 1), dxfattribs=attribs)
    elif kind == 1:
        points = [(x + k, y + k % 2, 0, 0, 0.3 if k == 1 else 0) for k in range(4)]
        e = msp.add_lwpolyline(points, format="xyseb", dxfattribs=attribs)
    elif kind == 2:
        e = msp.add_circle((x, y), 0.75, dxfattribs=attribs)
    elif kind == 3:
        e = msp.add_arc((x, y), 1, 11.46, 114.6, dxfattribs=attribs)
    elif kind == 4:
        e = msp.add_text(f"Pt {i} é", dxfattribs=dict(attribs, height=1.5, rotation=5.7,
                                                      insert=(x, y)))
    else:
        e = msp.add_blockref("Pylône", (x, y), dxfattribs=dict(attribs, rotation=28.6))
        e.add_attrib("NUM", str(i), (x, y), dxfattribs={"height": 0.5})
    if i % 10 == 0:
        e.set_xdata("VOLTRACE", [(1000, f"NUM={i}")])
doc.saveas(path)
