#!/usr/bin/env python3
"""Inputs of the whole-command timings, made beside a copy of the demo dossier (DEMO is the
output folder of `voltrace-cli demo --out DEMO`):

  make_inputs.py dense DEMO OUT STEP    LigneDemo.LCD with profile 1 of a 15 km line, rows
                                        STEP metres apart ("profile draw --profile 1")
  make_inputs.py million DEMO OUT       LigneDemo.LCD and its points file with 1,000,000
                                        ground points along the demo axis ("profile compute")
  make_inputs.py convert OUT            points.PTS and points.txt: 100,000 Lambert 93 points
                                        ("points convert", and the same for cs2cs)
"""
import math
import random
import shutil
import sys
from pathlib import Path

AXIS = ["1001", "1003", "1006", "1008", "1011", "1013"]


def copy_drawing(demo, out):
    out.mkdir(parents=True, exist_ok=True)
    shutil.copy(demo / "LigneDemo.LCD", out / "LigneDemo.LCD")


def dense(demo, out, step):
    """Every 75th row an angle, every 50th a pylon with its attachment, every 15th a ground
    feature, the others axis rows; a plane of comparison row first."""
    copy_drawing(demo, out)
    rows = int(15000 / step)
    lines = ["KOR PROFIL 1", "Nom:4127", "Numero:1", f"Fic:{out / 'LigneDemo.P01'}", "Proto:",
             "Libelle:Banc", "Dessin:", "Format:29.7", "PROFIL :", "P:|0|-5000.000|100.000|0.0000|||"]
    features = [21, 22, 23, 24]
    for i in range(rows):
        d = i * step
        alt = 140 + 15 * math.sin(d / 300) + 4 * math.sin(d / 37)
        kind, e = 1, 0.0
        if i % 75 == 0 or i == rows - 1:
            kind, e = 2, 190 + i % 20
        elif i % 50 == 25:
            kind = 3
        elif i % 15 == 7:
            kind = features[i % 4]
        lines.append(f"P:{1000 + i}|{kind}|{d:.3f}|{alt:.3f}|{e:.4f}|||")
        if kind == 3:
            lines.append(f"P:{500000 + i}|8|{d + 0.5:.3f}|{alt + 25:.3f}|3.0000|||")
    (out / "LigneDemo.P01").write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def million(demo, out):
    copy_drawing(demo, out)
    text = (demo / "LigneDemo.PTS").read_bytes()
    vertices = {}
    for line in text.decode("cp1252").splitlines():
        f = line.split("|")
        if f[0] in AXIS:
            vertices[f[0]] = (float(f[1]), float(f[2]), float(f[3]))
    axis = [vertices[n] for n in AXIS]
    rng = random.Random(1)
    extra = []
    for i in range(1_000_000):
        k = rng.randrange(len(axis) - 1)
        (x0, y0, z0), (x1, y1, z1) = axis[k], axis[k + 1]
        t, length = rng.random(), math.hypot(x1 - x0, y1 - y0)
        off = rng.uniform(-1.9, 1.9)  # within the reported offset (2 m)
        x = x0 + t * (x1 - x0) - off * (y1 - y0) / length
        y = y0 + t * (y1 - y0) + off * (x1 - x0) / length
        extra.append(f"T{i}|{x:.3f}|{y:.3f}|{z0 + t * (z1 - z0) + rng.uniform(-1, 1):.3f}|1|||")
    (out / "LigneDemo.PTS").write_bytes(text + ("\r\n".join(extra) + "\r\n").encode("cp1252"))


def convert(out):
    out.mkdir(parents=True, exist_ok=True)
    rng = random.Random(7)
    pts, txt = [], []
    for i in range(100_000):
        x, y, z = rng.uniform(780000, 900000), rng.uniform(6450000, 6600000), rng.uniform(150, 900)
        pts.append(f"{i + 1}|{x:.3f}|{y:.3f}|{z:.3f}|1|||")
        txt.append(f"{x:.3f} {y:.3f} {z:.3f}")
    (out / "points.PTS").write_bytes(("\r\n".join(pts) + "\r\n").encode("cp1252"))
    (out / "points.txt").write_text("\n".join(txt) + "\n")


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "dense":
        dense(Path(sys.argv[2]), Path(sys.argv[3]), float(sys.argv[4]))
    elif what == "million":
        million(Path(sys.argv[2]), Path(sys.argv[3]))
    elif what == "convert":
        convert(Path(sys.argv[2]))
    else:
        sys.exit(__doc__)
