// Engine colour texts and DXF colours (ACI number, optional true colour) both ways.
#pragma once

#include <QString>

namespace dxf {

struct DxfColor {
    int aci = 256;       ///< 0 ByBlock, 256 ByLayer, 1..255
    int trueColor = -1;  ///< 0xRRGGBB or -1
    bool exact = true;   ///< false when the text (a name) does not come back from aci/trueColor
};

/// "ByLayer", "ByBlock", "1".."255", "r,g,b", "#rrggbb" or a colour name.
DxfColor ColorFromText(const QString& text);
/// The engine colour text of a DXF colour.
QString ColorToText(int aci, int trueColor);

}  // namespace dxf
