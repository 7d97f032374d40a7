// The survey-like drawing of the renderer and window benchmarks.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <random>

/// Entities of a survey-like drawing over the area: lines, polylines, circles, arcs, texts
/// and block references, on a few layers.
inline void FillSurvey(lcHandle drw, lcHandle block, int count, double width, double height) {
    // A fixed seed makes every call with the same count, width and height add the same entities,
    // so benchmark runs draw the same drawing.
    std::mt19937_64 rng(7);
    // Every size in the loop comes from small, between 0.5 and 5: text height, radius, block
    // scale, polyline step and line length.
    std::uniform_real_distribution<double> ux(0, width), uy(0, height), small(0.5, 5);
    const lcHandle layers[] = {lcDrwAddLayer(drw, QStringLiteral("TOPO"), QStringLiteral("1")),
                               lcDrwAddLayer(drw, QStringLiteral("AXE"), QStringLiteral("5")),
                               lcDrwAddLayer(drw, QStringLiteral("TEXTE"), QStringLiteral("7"))};
    // The block at the origin that case 4 places, drawn as a unit circle crossed by two diagonals.
    const lcHandle sym = lcDrwAddBlock(drw, QStringLiteral("PYLONE"), 0, 0);
    lcBlockAddCircle(sym, 0, 0, 1);
    lcBlockAddLine(sym, -1, -1, 1, 1);
    lcBlockAddLine(sym, -1, 1, 1, -1);
    for (int i = 0; i < count; ++i) {
        const double x = ux(rng), y = uy(rng), s = small(rng);
        lcHandle e = nullptr;
        // Out of every 20 entities, 2 are texts, 1 a circle, 1 an arc, 1 a block reference, 3
        // polylines and the 12 of the default case lines.
        switch (i % 20) {
            case 0:
            case 1:
                // The text is i % 1000 followed by ".25", so i = 1421 writes "421.25".
                e = lcBlockAddText2(block, QStringLiteral("%1.25").arg(i % 1000), x, y, i % 9, s, 1,
                                    0, 0);
                break;
            case 2:
                e = lcBlockAddCircle(block, x, y, s);
                break;
            case 3:
                e = lcBlockAddArc(block, x, y, s, 0, 2);
                break;
            case 4:
                e = lcBlockAddBlockRef(block, sym, x, y, s, 0);
                break;
            case 5:
            case 6:
            case 7: {
                e = lcBlockAddPolyline(block, 0, false, 0);
                // A zigzag of five vertices stepping s to the right and alternating between y and
                // y + s; with s = 2 it runs (x,y), (x+2,y+2), (x+4,y), (x+6,y+2), (x+8,y).
                for (int k = 0; k < 5; ++k) lcPlineAddVer(e, nullptr, x + k * s, y + (k % 2) * s);
                break;
            }
            default:
                e = lcBlockAddLine(block, x, y, x + s * 3, y + s);
                break;
        }
        // Every case sets e, so each entity gets a layer; since 20 and 3 share no factor, each
        // entity type lands on each of the three layers within 60 entities.
        lcPropPutHandle(e, LC_PROP_ENT_LAYER, layers[i % 3]);
    }
}
