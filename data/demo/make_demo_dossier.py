#!/usr/bin/env python3
"""Writes the demo dossier: the survey of a 2.8 km overhead line in Lambert-93 coordinates.

The survey follows the axis of the line through six angle supports: ground points every
10 to 30 m, pylons between the angles with their attachments, tops and lower attachments,
points flown over, plan-band objects, road edges in pairs, fences, hedges, property limits,
side-profile points, a few points measured without altitude and one point of the
conductor (code 1 = 4, code 3 = CDT) in the second section. The terrain climbs about
40 m: each alignment, with its supports, fits a 29.7 cm page under one comparison plane
(the default parameters change planes at angles only), the whole line does not.

Run with /usr/bin/python3 from this folder; the output is deterministic (fixed seed).
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
POINTS_FILE = HERE / "LigneDemo.PTS"
DOSSIER_FILE = HERE / "Demo.ini"

START = (702350.00, 6518420.00)
# Alignments: bearing in grads (clockwise from north) and length in metres.
ALIGNMENTS = [(80.0, 520.0), (95.0, 610.0), (72.0, 480.0), (88.0, 650.0), (110.0, 560.0)]
# Pylons between two angle supports, as fractions of the alignment.
PYLONS = [[0.5], [1 / 3, 2 / 3], [0.5], [1 / 3, 2 / 3], [0.5]]
BEFORE, AFTER = 100.0, 100.0  # ground surveyed before the first and after the last angle

rng = random.Random(1931)


def ground(d):
    """Altitude of the natural ground at distance d along the axis."""
    return (425.0 + 0.014 * d + 3.5 * math.sin(d / 260.0) + 1.5 * math.sin(d / 95.0 + 1.0)
            + rng.uniform(-0.25, 0.25))


def vertices():
    pts = [START]
    for bearing, length in ALIGNMENTS:
        a = bearing * math.pi / 200.0
        x, y = pts[-1]
        pts.append((x + length * math.sin(a), y + length * math.cos(a)))
    return pts


VERTICES = vertices()
DISTANCES = [0.0]
for _, length in ALIGNMENTS:
    DISTANCES.append(DISTANCES[-1] + length)
TOTAL = DISTANCES[-1]


def place(d, offset):
    """Plan position of the point at distance d along the axis and offset (right positive)."""
    k = 0
    while k < len(ALIGNMENTS) - 1 and d > DISTANCES[k + 1]:
        k += 1
    bearing = ALIGNMENTS[k][0] * math.pi / 200.0
    along = d - DISTANCES[k]
    x0, y0 = VERTICES[k]
    ux, uy = math.sin(bearing), math.cos(bearing)
    return (x0 + along * ux + offset * uy, y0 + along * uy - offset * ux)


class Survey:
    def __init__(self):
        self.lines = []

    def add(self, name, d, offset, z, code1, code2="", code3="", comment=""):
        x, y = place(d, offset)
        self.lines.append((name, x, y, z, code1, code2, code3, comment))

    def write(self, path):
        def num(v):
            return f"{v:.3f}".rstrip("0").rstrip(".")

        text = "".join(
            "|".join([n, num(x), num(y), num(z) if z else "0", c1, c2, c3, cm]) + "\r\n"
            for n, x, y, z, c1, c2, c3, cm in self.lines)
        path.write_bytes(text.encode("cp1252"))


def supports():
    """(distance, number, is_angle) of every support in line order."""
    out = []
    number = 1001
    for k in range(len(ALIGNMENTS)):
        out.append((DISTANCES[k], number, True))
        number += 1
        for f in PYLONS[k]:
            out.append((DISTANCES[k] + f * ALIGNMENTS[k][1], number, False))
            number += 1
    out.append((TOTAL, number, True))
    return out


def survey_supports(s):
    for d, number, is_angle in supports():
        foot = ground(d)
        name = str(number)
        s.add(name, d, 0.0, round(foot, 2), "2" if is_angle else "3", "4", "",
              "Support d'angle" if is_angle else "Pylône")
        height = 16.0 if is_angle else 18.0
        s.add(name + "a", d - 0.4, -1.8, round(foot + height, 2), "8", "", "", "Accrochage gauche")
        s.add(name + "b", d + 0.4, 1.8, round(foot + height, 2), "8", "", "", "Accrochage droit")
        s.add(name + "s", d + 0.2, 0.0, round(foot + height + 4.5, 2), "9", "", "", "Sommet")
        if is_angle:
            s.add(name + "c", d + 0.3, 1.2, round(foot + height - 3.0, 2), "6", "", "",
                  "Accrochage bas")


def survey_ground(s):
    d = -BEFORE
    n = 1
    while d <= TOTAL + AFTER:
        offset = rng.uniform(-1.2, 1.2)
        if n % 23 == 0:
            offset = rng.choice([-1, 1]) * rng.uniform(2.4, 3.4)  # reported beyond the allowance
        z = round(ground(d), 2) if n % 41 else 0.0  # now and then measured without altitude
        s.add(str(n), d, offset, z, "1", "", "", "")
        n += 1
        d += rng.uniform(10.0, 30.0)
    return n


FEATURES = [  # distance, code 1, code 2, comment, height above ground (flown-over points)
    (300.0, "22", "11", "Clôture", 0.0), (410.0, "24", "28", "Limite de propriété", 0.0),
    (540.0, "21", "7", "Bord de route D 941", 0.0), (547.2, "21", "7", "Bord de route D 941", 0.0),
    (730.0, "4", "15", "Toit de grange", 7.6), (880.0, "23", "13", "Haie", 0.0),
    (1180.0, "22", "11", "Clôture", 0.0), (1300.0, "24", "28", "Limite de propriété", 0.0),
    (1540.0, "23", "13", "Haie", 0.0), (1830.0, "4", "12", "Cime d'arbre", 12.4),
    (1960.0, "21", "7", "Bord de route communale", 0.0),
    (1966.5, "21", "7", "Bord de route communale", 0.0),
    (2050.0, "24", "28", "Limite de propriété", 0.0), (2205.0, "22", "11", "Clôture", 0.0),
    (2400.0, "4", "24", "Ligne téléphonique", 6.1), (2580.0, "23", "13", "Haie", 0.0),
    (2710.0, "21", "9", "Bord de chemin", 0.0), (2714.0, "21", "9", "Bord de chemin", 0.0),
]


def survey_features(s, first):
    n = first
    for d, code1, code2, comment, above in FEATURES:
        z = ground(d) - (0.15 if code1 == "21" else 0.0) + above
        s.add(str(n), d, rng.uniform(-0.8, 0.8), round(z, 2), code1, code2, "", comment)
        n += 1
    for d in (150.0, 620.0, 1100.0, 1650.0, 2300.0, 2790.0):  # side profiles, both sides
        for offset in (-12.0, 12.0):
            s.add(str(n), d, offset, round(ground(d) + offset * 0.08, 2), "7", "", "",
                  "Contre-profil")
            n += 1
    plan_objects = [("12", "Arbre isolé"), ("15", "Angle de bâtiment"), ("26", "Borne")]
    for i in range(60):  # plan band objects and scattered points off the corridor
        d = rng.uniform(-BEFORE, TOTAL + AFTER)
        offset = rng.choice([-1, 1]) * (rng.uniform(3.0, 18.0) if i % 3 else rng.uniform(40, 150))
        code2, comment = plan_objects[i % len(plan_objects)]
        s.add(str(n), d, offset, round(ground(d), 2), "5", code2, "", comment)
        n += 1


# The surveyed conductor point: in the span between these supports, on the catenary of this
# parameter (m) through their left attachments, at this fraction of the span.
CONDUCTOR_SPAN, CONDUCTOR_C, CONDUCTOR_AT = ("1004", "1005"), 1100.0, 0.45
# The parameter of each section for the demo's sheet (the second one is fitted to the point).
SECTION_PARAMETERS = "1500,1500,1500,1500,1150"


def survey_conductor(s):
    """One point of the conductor, after every other point so the others stay as they are."""
    where = {line[0]: line for line in s.lines}
    distance = {str(number): d for d, number, _ in supports()}
    (a, za), (b, zb) = [(distance[n] - 0.4, where[n + "a"][3]) for n in CONDUCTOR_SPAN]
    c, h, half, mid = CONDUCTOR_C, zb - za, (b - a) / 2, (a + b) / 2
    x0 = mid - c * math.asinh(h / (2 * c * math.sinh(half / c)))
    d = a + CONDUCTOR_AT * (b - a)
    z = za + c * (math.cosh((d - x0) / c) - math.cosh((a - x0) / c))
    s.add("9001", d, -1.8, round(z, 2), "4", "", "CDT", "Conducteur relevé")


def main():
    s = Survey()
    survey_supports(s)
    survey_features(s, survey_ground(s))
    survey_conductor(s)
    s.write(POINTS_FILE)
    axis = ",".join(str(number) for d, number, is_angle in supports() if is_angle)
    DOSSIER_FILE.write_bytes((
        "[DEMO]\r\n"
        "Libelle=Ligne 63 kV Montferrand - Les Crouzets\r\n"
        f"Points={POINTS_FILE.name}\r\n"
        f"Axe={axis}\r\n"
        "Profil=1\r\n"
        "Dossier=4127\r\n"
        f"Parametres={SECTION_PARAMETERS}\r\n").encode("cp1252"))
    print(f"{len(s.lines)} points, axis {axis}, {TOTAL:.0f} m")


if __name__ == "__main__":
    main()
