// The scale and layout values of a profile sheet, set by the preparation of the drawing.
#pragma once

/// Drawing values of a profile: horizontal 1:2500 (one unit per metre), vertical 1:500.
struct ValeursDessin {
    double gap = 125;         ///< gap between two consecutive alignments on the sheet, units
    double unitsPerCm = 25;   ///< sheet units per cm of paper
    double metresPerCmZ = 5;  ///< metres of altitude per cm of paper
    double kx = 1.0;          ///< metres of distance per unit
    double kz = 0.2;          ///< metres of altitude per unit (metresPerCmZ / unitsPerCm)
    double page = 29.7;       ///< page height when none is given, cm
    double topShift = 0;      ///< raise of the top of the sheet on pages taller than 29.7 cm
    double longAlign = 1000;  ///< alignment length from which its text is written twice
    double x0 = 0, y0 = 0;    ///< origin of the profile on the sheet
};
