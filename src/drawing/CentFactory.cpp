// CreateEntity: the wrapper class of an engine entity, chosen by its type code.
#include "drawing/Cent.h"

#include "drawing/Cgeo.h"
#include "drawing/Cprop.h"

namespace {
// Wraps the handle in a T and hands it back as a cEnt pointer, so each case of the switch below
// stays a single call.
template <class T>
std::unique_ptr<cEnt> Make(lcHandle h) {
    return std::make_unique<T>(h);
}
}  // namespace

// A null handle answers null without asking the engine. Otherwise the entity's own
// LC_PROP_ENT_TYPE property picks the wrapper through MakeWrapper.
std::unique_ptr<cEnt> CreateEntity(lcHandle h) {
    return h ? MakeWrapper(lcPropGetInt(h, LC_PROP_ENT_TYPE), h) : nullptr;
}

// The code and the handle come in separately, so the wrapper is chosen by the code given and not
// by reading the handle again. Each case builds one class, whose constructor receives the handle.
std::unique_ptr<cEnt> MakeWrapper(int code, lcHandle h) {
    switch (code) {
        case LC_ENT_LINE:
            return Make<cLine>(h);
        case LC_ENT_POLYLINE:
            return Make<cPline>(h);
        case LC_ENT_CIRCLE:
            return Make<cCercle>(h);
        case LC_ENT_ARC:
            return Make<cArc>(h);
        case LC_ENT_BLOCKREF:
            return Make<cBlockRef>(h);
        case LC_ENT_POINT:
            return Make<cPoint>(h);
        case LC_ENT_XLINE:
            return Make<cXline>(h);
        case LC_ENT_ELLIPSE:
            return Make<cEllipse>(h);
        case LC_ENT_TEXT:
            return Make<cText>(h);
        case LC_ENT_TEXTWIN:
            return Make<cWText>(h);
        case LC_ENT_IMAGEREF:
            return Make<cImageRef>(h);
        case LC_ENT_VIEWPORT:
            return Make<cViewport>(h);
        case LC_ENT_RECT:
            return Make<cRect>(h);
        case LC_ENT_ATTDEF:
            return Make<cAtt>(h);
        // cECW here, and cBezier, cRoadPlan, cDimRot, cDimAli, cDimOrd, cDimRad and cDimDia below,
        // are cPlainEnt instantiations that keep only the default behaviour. A new code with no
        // class of its own can reuse cPlainEnt the same way.
        case LC_ENT_ECW:
            return Make<cECW>(h);
        case LC_ENT_MTEXT:
            return Make<cMText>(h);
        case LC_ENT_ARCTEXT:
            return Make<cArcText>(h);
        case LC_ENT_HATCH:
            return Make<cHatch>(h);
        case LC_ENT_BEZIER:
            return Make<cBezier>(h);
        case LC_ENT_FACE:
            return Make<cFace>(h);
        case LC_ENT_MLINE:
            return Make<cMline>(h);
        case LC_ENT_DIMROT:
            return Make<cDimRot>(h);
        case LC_ENT_DIMALI:
            return Make<cDimAli>(h);
        case LC_ENT_DIMORD:
            return Make<cDimOrd>(h);
        case LC_ENT_DIMRAD:
            return Make<cDimRad>(h);
        case LC_ENT_DIMDIA:
            return Make<cDimDia>(h);
        case LC_ENT_DIMANG:
            return Make<cDimAng>(h);
        case LC_ENT_LEADER:
            return Make<cLeader>(h);
        case LC_ENT_ROADPLAN:
            return Make<cRoadPlan>(h);
        case LC_ENT_TIN:
            return Make<cTin>(h);
        // A code with no case answers null, just as a null handle does, so every caller must test
        // the result.
        default:
            return nullptr;
    }
}
