// The tables of our own DXF items and their walk.
#include "platform/cadengine/dxf/DxfOwnItems.h"

namespace dxf {
namespace {

using K = OwnKind;

// Each table row is {key, property, kind}; rows with a null key take the key KeyOf builds, so
// several numbered properties of the same kind stay distinct by their number.
constexpr OwnKey kDrawing[] = {
    {nullptr, LC_PROP_DRW_COLORBACK, K::Int},
    {nullptr, LC_PROP_DRW_COLORFORE, K::Int},
    {nullptr, LC_PROP_DRW_COLORCURSOR, K::Int},
    {nullptr, LC_PROP_DRW_LATITUDE, K::Float},
    {nullptr, LC_PROP_DRW_LONGITUDE, K::Float},
    {nullptr, LC_PROP_DRW_DOSNUMBER, K::Str},
    {nullptr, LC_PROP_DRW_DOSLABEL, K::Str},
    {nullptr, LC_PROP_DRW_DOSCOMMENT, K::Str},
    {nullptr, LC_PROP_DRW_LAYER, K::Name, LC_OBJ_LAYER},
    {nullptr, LC_PROP_DRW_TEXTSTYLE, K::Name, LC_OBJ_TEXTSTYLE},
};
constexpr OwnKey kLayer[] = {
    {nullptr, LC_PROP_OBJ_INT1, K::Int},
    {nullptr, LC_PROP_OBJ_INT2, K::Int},
    {nullptr, LC_PROP_OBJ_INT3, K::Int},
    {"XDATA", LC_PROP_ENT_XDATA, K::Str},
};
constexpr OwnKey kBlock[] = {
    {"BLOCKKIND", LC_PROP_BLOCK_KIND, K::Int},
    {"DESC", LC_PROP_OBJ_DESC, K::Str},
    {"HIDDEN", LC_PROP_BLOCK_HIDDEN, K::Bool},
    {"XDATA", LC_PROP_ENT_XDATA, K::Str},
};
constexpr OwnKey kLayout[] = {
    {nullptr, LC_PROP_VIEW_PROFILE, K::Int},
    {nullptr, LC_PROP_VIEW_AXISID, K::Int},
    {nullptr, LC_PROP_OBJ_INT3, K::Int},
    {"XDATA", LC_PROP_ENT_XDATA, K::Str},
};
constexpr OwnKey kEntity[] = {
    {"KEY", LC_PROP_ENT_KEY, K::Int},
    {"XDATA", LC_PROP_ENT_XDATA, K::Str},
    {"TAG", LC_PROP_ENT_TAG, K::Str},
    {"USERINT", LC_PROP_ENT_USERINT, K::Int},
    {"CONSTRUCT", LC_PROP_ENT_CONSTRUCT, K::Bool},
};
constexpr OwnKey kPoint[] = {
    {"MODE", LC_PROP_POINT_MODE, K::Int},
    {"SIZE", LC_PROP_POINT_SIZE, K::Float},
    {"ABSSIZE", LC_PROP_POINT_ABSSIZE, K::Bool},
};
constexpr OwnKey kTextWin[] = {
    {"BOLD", LC_PROP_TEXTW_BOLD, K::Bool},
    {"ITALIC", LC_PROP_TEXTW_ITALIC, K::Bool},
};
// Single-item tables for entity types that carry one extra property; TypeItems picks the table by
// entity type.
constexpr OwnKey kMText[] = {{"WSCALE", LC_PROP_MTEXT_WSCALE, K::Float}};
/// A solid fill has no scale nor angle in DXF.
constexpr OwnKey kHatch[] = {
    {"SCALE", LC_PROP_HATCH_SCALE, K::Float},
    {"ANGLE", LC_PROP_HATCH_ANGLE, K::Float},
};
constexpr OwnKey kLeader[] = {{"ARROW", LC_PROP_LEADER_ARROW, K::Float}};
constexpr OwnKey kRect[] = {{"FILLED", LC_PROP_RECT_FILLED, K::Bool}};
constexpr OwnKey kMline[] = {{"WIDTH", LC_PROP_MLINE_WIDTH, K::Float}};
constexpr OwnKey kPolyline[] = {{"FIT", LC_PROP_PLINE_FIT, K::Int}};
// Unset inverts the usual rule: the item NOARC is written only when LC_PROP_DIMANG_HASARC reads
// false, and on import its presence puts false back.
constexpr OwnKey kDimAng[] = {{"NOARC", LC_PROP_DIMANG_HASARC, K::Unset}};

QString KeyOf(const OwnKey& k) {
    if (k.key) return QLatin1String(k.key);
    const char letter = k.kind == K::Int     ? 'I'
                        : k.kind == K::Float ? 'F'
                        : k.kind == K::Str   ? 'S'
                                             : 'H';
    return QLatin1Char(letter) + QString::number(k.property);
}

QString Number(double v) {
    return QString::number(v, 'g', 17);
}

}  // namespace

// Spans over the tables above, exported so the export and the import walk the very same rows.
const std::span<const OwnKey> kDrawingItems(kDrawing), kLayerItems(kLayer), kBlockItems(kBlock),
    kLayoutItems(kLayout), kEntityItems(kEntity);

// Types without their own table get an empty span, so walking them writes and reads nothing.
std::span<const OwnKey> TypeItems(int entityType) {
    switch (entityType) {
        case LC_ENT_POINT:
            return kPoint;
        case LC_ENT_TEXTWIN:
            return kTextWin;
        case LC_ENT_MTEXT:
            return kMText;
        case LC_ENT_HATCH:
            return kHatch;
        case LC_ENT_LEADER:
            return kLeader;
        case LC_ENT_RECT:
            return kRect;
        case LC_ENT_MLINE:
            return kMline;
        case LC_ENT_POLYLINE:
            return kPolyline;
        case LC_ENT_DIMANG:
            return kDimAng;
        default:
            return {};
    }
}

// A default value (0, 0.0, empty text, or a false Bool) yields an empty string and is left out of
// own. A Name item stores the name of the referenced object, not its handle. An existing key in
// own is replaced.
void PutItems(lcHandle h, std::span<const OwnKey> table, QMap<QString, QString>& own) {
    for (const OwnKey& k : table) {
        QString value;
        switch (k.kind) {
            case K::Int:
                if (const int v = lcPropGetInt(h, k.property)) value = QString::number(v);
                break;
            case K::Float:
                if (const double v = lcPropGetFloat(h, k.property); v != 0) value = Number(v);
                break;
            case K::Str:
                value = lcPropGetStr(h, k.property);
                break;
            case K::Bool:
            case K::Unset:
                // True when the property is set for Bool, and when it is unset for Unset; both
                // store "1".
                if (lcPropGetBool(h, k.property) == (k.kind == K::Bool))
                    value = QStringLiteral("1");
                break;
            case K::Name:
                if (const lcHandle o = lcPropGetHandle(h, k.property))
                    value = lcPropGetStr(o, LC_PROP_OBJ_NAME);
                break;
        }
        if (!value.isEmpty()) own.insert(KeyOf(k), value);
    }
}

// An absent key leaves the property as the new object has it. A present Bool or Unset item always
// writes true or false respectively, whatever its text; unparsable Int or Float text becomes 0.
void GetItems(const QMap<QString, QString>& own, std::span<const OwnKey> table, lcHandle h,
              lcHandle hDrw) {
    for (const OwnKey& k : table) {
        const auto it = own.constFind(KeyOf(k));
        if (it == own.cend()) continue;
        switch (k.kind) {
            case K::Int:
                lcPropPutInt(h, k.property, it->toInt());
                break;
            case K::Float:
                lcPropPutFloat(h, k.property, it->toDouble());
                break;
            case K::Str:
                lcPropPutStr(h, k.property, *it);
                break;
            case K::Bool:
            case K::Unset:
                lcPropPutBool(h, k.property, k.kind == K::Bool);
                break;
            case K::Name:
                // A name with no matching object in hDrw leaves the property untouched.
                if (const lcHandle o = lcDrwGetObjectByName(hDrw, k.objectKind, *it))
                    lcPropPutHandle(h, k.property, o);
                break;
        }
    }
}

}  // namespace dxf
