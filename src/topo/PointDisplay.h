// The display settings of a store's points: what is painted over the drawing (switches),
// in which colours and pixel heights, and the layer, height and block values that travel
// with them to and from the import window.
#pragma once

#include <QString>

/// One label kind painted beside a point's cross.
struct PointLabelStyle {
    QString layer;
    double height = 1.5;  ///< text height in drawing units
    int colour = 0;       ///< RGB integer: blue × 65536 + green × 256 + red
    int pixelHeight = 15;
};

/// Labels, by their index in PointDisplay::labels.
enum PointLabel : int { kLabelNumber = 0, kLabelAltitude, kLabelCode1, kLabelCode2, kLabelCode3 };
inline constexpr int kLabelCount = 5;

struct PointDisplay {
    QString pointLayer = QStringLiteral("PT-");
    int pointColour = 0;
    int pointPixelHeight = 15;  ///< kept; the cross has a fixed size
    PointLabelStyle labels[kLabelCount];
    int altitudeDecimals = 2;
    QString blockName = QStringLiteral("TCPOINT");
    QString tags[kLabelCount] = {QStringLiteral("MAT"), QStringLiteral("ALT"),
                                 QStringLiteral("CODE1"), QStringLiteral("CODE2"),
                                 QStringLiteral("CODE3")};

    /// Display switches: crosses, then one per label kind.
    bool showPoints = true;
    bool showLabel[kLabelCount] = {true, false, false, false, false};
};
