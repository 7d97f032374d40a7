// What a drawing says, as lines of text.
#include "DrawingFacts.h"

#include <map>
#include <vector>

namespace {

// A null handle prints as "-", so an object with no layer, linetype or style still fills its slot
// and the columns of two lines stay aligned.
QString Name(lcHandle h) {
    return h ? lcPropGetStr(h, LC_PROP_OBJ_NAME) : QStringLiteral("-");
}
// Values under 1e-9 in size print as 0, so -0 and rounding leftovers such as 1e-17 match an exact
// zero. The 'g' format with 9 significant digits hides the last bits: 0.1 + 0.2 prints "0.3", not
// "0.30000000000000004".
QString Num(double v) {
    return QString::number(std::abs(v) < 1e-9 ? 0 : v, 'g', 9);
}

/// The numbered properties of each entity type that hold its geometry and settings.
const std::map<int, std::vector<int>>& Geometry() {
    // The map is built once on the first call and shared by every later call. Types not in the map
    // print no numbered properties. The order of each list is the order its "prop=value" fields
    // appear in the entity's line.
    static const std::map<int, std::vector<int>> props = {
        {LC_ENT_LINE, {3121, 3122, 3123, 3124, 3125, 3126}},
        {LC_ENT_POLYLINE, {3301, 3302, 3304, 3310}},
        {LC_ENT_CIRCLE, {3201, 3202, 3204}},
        {LC_ENT_ARC, {3231, 3232, 3234, 3235, 3236}},
        {LC_ENT_BLOCKREF, {3532, 3533, 3035, 3536, 3537, 3540, 3541, 3543, 3544, 3545, 3546}},
        {LC_ENT_POINT, {3101, 3102, 3103, 3035, 3104, 3105}},
        {LC_ENT_XLINE, {3141, 3142, 3143, 3144, 3145, 3147}},
        {LC_ENT_ELLIPSE, {3261, 3262, 3264, 3265, 3266, 3267, 3268}},
        {LC_ENT_TEXT, {3401, 3404, 3406, 3407, 3411, 3412, 3413, 3414}},
        {LC_ENT_TEXTWIN, {3430, 3432, 3436, 3437, 3438, 3439, 3440, 3442, 3443}},
        {LC_ENT_MTEXT, {3450, 3452, 3453, 3455, 3456, 3035, 3458, 3459, 3460}},
        {LC_ENT_RECT, {3371, 3372, 3374, 3375, 3376, 3377}},
        {LC_ENT_ATTDEF, {3581, 3582, 3583, 3584, 3585, 3586, 3587, 3588, 3589}},
        {LC_ENT_IMAGEREF, {3552, 3553, 3554, 3555}},
        {LC_ENT_HATCH, {3631, 3633, 3634, 3635}},
        {LC_ENT_DIMANG,
         {4001, 4011, 4012, 4013, 4014, 4016, 4017, 4019, 4020, 4022, 4023, 4025, 4026, 4028,
          4029}},
        {LC_ENT_LEADER, {4501, 4502}},
        {LC_ENT_FACE,
         {3921, 3922, 3923, 3924, 3925, 3926, 3927, 3928, 3929, 3930, 3931, 3932, 3933, 3934, 3935,
          3936, 3937}},
        {LC_ENT_MLINE, {3354, 3355, 3356}},
        {LC_ENT_TIN, {3841}},
    };
    return props;
}

/// A property in the form it has: text, truth, integer or real.
QString Value(lcHandle h, int prop) {
    // The property is read as text first, to tell words from numbers.
    const QString s = lcPropGetStr(h, prop);
    // Text that reads as zero but is not exactly "0" is kept as it stands, such as a name "abc",
    // and "0.0" stays text too. Empty text and any number go through Num on the real reading, so
    // "2.5" and 2.5 print alike.
    if (!s.isEmpty() && s.toDouble() == 0 && s != u"0") return s;
    return Num(lcPropGetFloat(h, prop));
}

// Gives the sub-parts of an entity as tokens joined by single spaces. Each branch tests a
// different type, so at most one runs, and types with no branch give an empty string.
QString Parts(lcHandle e, int type) {
    QStringList out;
    // One token per vertex, "v(x y z bBULGE gGAP iINT)". The first arg call fills %1 to %4, and
    // the next two fill %5 and %6.
    if (type == LC_ENT_POLYLINE)
        for (lcHandle v = lcPlineGetFirstVer(e); v; v = lcPlineGetNextVer(e, v))
            out << QStringLiteral("v(%1 %2 %3 b%4 g%5 i%6)")
                       .arg(Num(lcPropGetFloat(v, LC_PROP_VER_X)),
                            Num(lcPropGetFloat(v, LC_PROP_VER_Y)),
                            Num(lcPropGetFloat(v, LC_PROP_VER_Z)),
                            Num(lcPropGetFloat(v, LC_PROP_VER_BULGE)))
                       .arg(lcPropGetBool(v, LC_PROP_VER_GAP))
                       .arg(lcPropGetInt(v, LC_PROP_VER_INT));
    // The count is read from the vertex-count property, and each vertex is fetched by index, twice
    // per token.
    if (type == LC_ENT_MLINE)
        for (int i = 0; i < lcPropGetInt(e, LC_PROP_MLINE_NVERS); ++i)
            out << QStringLiteral("v(%1 %2)")
                       .arg(Num(lcPropGetFloat(lcMlineGetVer(e, i), LC_PROP_VER_X)),
                            Num(lcPropGetFloat(lcMlineGetVer(e, i), LC_PROP_VER_Y)));
    // The referenced block's name comes first. Then each attribute follows as "TAG=VALUE", with "
    // hidden" added after an attribute that is not visible.
    if (type == LC_ENT_BLOCKREF) {
        out << Name(lcPropGetHandle(e, LC_PROP_BLKREF_BLOCK));
        for (lcHandle a = lcBlkRefGetFirstAtt(e); a; a = lcBlkRefGetNextAtt(e, a))
            out << lcPropGetStr(a, LC_PROP_ATT_TAG) + u'=' + lcPropGetStr(a, LC_PROP_ATT_VALUE) +
                       (lcPropGetBool(a, LC_PROP_ATT_VISIBLE) ? QString()
                                                              : QStringLiteral(" hidden"));
    }
    // Loops are numbered from 0 and read until one has a size of 0 or less, so a loop after an
    // empty one is not listed. Two loops of 4 points give four "0:(x y)" tokens, then four "1:(x
    // y)".
    if (type == LC_ENT_HATCH)
        for (int loop = 0; lcHatchGetLoopSize(e, loop) > 0; ++loop)
            for (int i = 0; i < lcHatchGetLoopSize(e, loop); ++i) {
                double x = 0, y = 0;
                lcHatchGetPoint(e, loop, i, &x, &y);
                out << QStringLiteral("%1:(%2 %3)").arg(loop).arg(Num(x), Num(y));
            }
    // The point count comes from the leader's count property, not from walking until a null handle
    // as the vertex loops do.
    if (type == LC_ENT_LEADER)
        for (int i = 0; i < lcPropGetInt(e, LC_PROP_LEADER_NPOINTS); ++i) {
            double x = 0, y = 0;
            lcLeaderGetPoint(e, i, &x, &y);
            out << QStringLiteral("(%1 %2)").arg(Num(x), Num(y));
        }
    // Each point of the surface prints with its three coordinates, in the order the engine's walk
    // gives them.
    if (type == LC_ENT_TIN)
        for (lcHandle p = lcTinPointGetFirst(e); p; p = lcTinPointGetNext(e, p))
            out << QStringLiteral("(%1 %2 %3)")
                       .arg(Num(lcPropGetFloat(p, LC_PROP_TINPT_X)),
                            Num(lcPropGetFloat(p, LC_PROP_TINPT_Y)),
                            Num(lcPropGetFloat(p, LC_PROP_TINPT_Z)));
    // Text and image references print only the name of the style or image they use, or "-" when
    // there is none.
    if (type == LC_ENT_TEXT) out << Name(lcPropGetHandle(e, LC_PROP_TEXT_STYLE));
    if (type == LC_ENT_IMAGEREF) out << Name(lcPropGetHandle(e, LC_PROP_IMGREF_IMAGE));
    return out.join(u' ');
}

// Builds one line per entity. It holds the type number, layer, colour text, linetype, linetype
// scale, lineweight, key, extra data, tag, user integer and the flags "c?l?v?". Then come the
// numbered properties of its type as "prop=value", then its parts, all joined by " | ".
QString EntityFacts(lcHandle e) {
    const int type = lcPropGetInt(e, LC_PROP_ENT_TYPE);
    QStringList out{QString::number(type),
                    Name(lcPropGetHandle(e, LC_PROP_ENT_LAYER)),
                    lcPropGetStr(e, LC_PROP_ENT_COLOR),
                    Name(lcPropGetHandle(e, LC_PROP_ENT_LINETYPE)),
                    Num(lcPropGetFloat(e, LC_PROP_ENT_LTSCALE)),
                    QString::number(lcPropGetInt(e, LC_PROP_ENT_LWEIGHT)),
                    QString::number(lcPropGetInt(e, LC_PROP_ENT_KEY)),
                    lcPropGetStr(e, LC_PROP_ENT_XDATA),
                    lcPropGetStr(e, LC_PROP_ENT_TAG),
                    QString::number(lcPropGetInt(e, LC_PROP_ENT_USERINT)),
                    QStringLiteral("c%1l%2v%3")
                        .arg(lcPropGetBool(e, LC_PROP_ENT_CONSTRUCT))
                        .arg(lcPropGetBool(e, LC_PROP_ENT_LOCKED))
                        .arg(lcPropGetBool(e, LC_PROP_ENT_VISIBLE))};
    // Both calls return the same static map, so comparing the result of find with end() is valid.
    const auto it = Geometry().find(type);
    if (it != Geometry().end())
        for (int prop : it->second) out << QStringLiteral("%1=%2").arg(prop).arg(Value(e, prop));
    // Parts are appended even when empty, so a type without parts ends in " | " and every entity
    // of a type has the same number of fields.
    out << Parts(e, type);
    return out.join(QStringLiteral(" | "));
}

}  // namespace

// Lines come in a fixed order: drawing properties, current layer and style, then layers,
// linetypes, styles, views and blocks. Each table follows the engine's walking order, so two
// drawings match only if they list their objects in the same order.
QStringList DrawingFacts(lcHandle drw) {
    QStringList out;
    // The three text properties print as they are, keyed by their property number.
    for (const int p : {LC_PROP_DRW_DOSNUMBER, LC_PROP_DRW_DOSLABEL, LC_PROP_DRW_DOSCOMMENT})
        out << QStringLiteral("drawing %1=%2").arg(p).arg(lcPropGetStr(drw, p));
    // The three numeric properties go through Num, so they compare to 9 significant digits.
    for (const int p : {LC_PROP_DRW_LATITUDE, LC_PROP_DRW_LONGITUDE, LC_PROP_DRW_UNITS})
        out << QStringLiteral("drawing %1=%2").arg(p).arg(Num(lcPropGetFloat(drw, p)));
    out << QStringLiteral("current %1 %2")
               .arg(Name(lcPropGetHandle(drw, LC_PROP_DRW_LAYER)),
                    Name(lcPropGetHandle(drw, LC_PROP_DRW_TEXTSTYLE)));
    // The first arg call fills %1 to %3, and each later call fills the next placeholder, up to %9.
    // The layer's extra data is read with the entity extra-data property.
    for (lcHandle l = lcDrwGetFirstObject(drw, LC_OBJ_LAYER); l; l = lcDrwGetNextObject(drw, l))
        out << QStringLiteral("layer %1 %2 %3 w%4 l%5 p%6 v%7 g%8 %9")
                   .arg(Name(l), lcPropGetStr(l, LC_PROP_LAYER_COLOR),
                        Name(lcPropGetHandle(l, LC_PROP_LAYER_LINETYPE)))
                   .arg(lcPropGetInt(l, LC_PROP_LAYER_LWEIGHT))
                   .arg(lcPropGetBool(l, LC_PROP_LAYER_LOCKED))
                   .arg(lcPropGetBool(l, LC_PROP_LAYER_PRINTABLE))
                   .arg(lcPropGetBool(l, LC_PROP_LAYER_VISIBLE))
                   .arg(lcPropGetInt(l, LC_PROP_LAYER_GROUP))
                   .arg(lcPropGetStr(l, LC_PROP_ENT_XDATA));
    for (lcHandle t = lcDrwGetFirstObject(drw, LC_OBJ_LINETYPE); t; t = lcDrwGetNextObject(drw, t))
        out << QStringLiteral("linetype %1 %2")
                   .arg(Name(t), lcPropGetStr(t, LC_PROP_LTYPE_DEFINITION));
    for (lcHandle s = lcDrwGetFirstObject(drw, LC_OBJ_TEXTSTYLE); s; s = lcDrwGetNextObject(drw, s))
        out << QStringLiteral("style %1 %2 %3 %4")
                   .arg(Name(s), lcPropGetStr(s, LC_PROP_TSTYLE_FONT),
                        Num(lcPropGetFloat(s, LC_PROP_TSTYLE_HEIGHT)),
                        Num(lcPropGetFloat(s, LC_PROP_TSTYLE_WSCALE)));
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        out << QStringLiteral("view %1 %2 %3x%4/%5 p%6 %7")
                   .arg(Name(v))
                   .arg(lcPropGetBool(v, LC_PROP_VIEW_MODEL))
                   .arg(Num(lcPropGetFloat(v, LC_PROP_VIEW_PAPERW)),
                        Num(lcPropGetFloat(v, LC_PROP_VIEW_PAPERH)),
                        Num(lcPropGetFloat(v, LC_PROP_VIEW_PAPERSCALE)))
                   .arg(lcPropGetInt(v, LC_PROP_VIEW_PROFILE))
                   .arg(lcPropGetStr(v, LC_PROP_ENT_XDATA));
    // A layout block prints "(layout)" in place of its name, so layout blocks named differently by
    // two writers still give the same line.
    for (lcHandle b = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK); b; b = lcDrwGetNextObject(drw, b)) {
        const bool layout = lcPropGetBool(b, LC_PROP_BLOCK_LAYOUT);
        out << QStringLiteral("block %1 %2 %3 %4 k%5 %6 ext %7 %8")
                   .arg(layout ? QStringLiteral("(layout)") : Name(b))
                   .arg(Num(lcPropGetFloat(b, LC_PROP_BLOCK_X)),
                        Num(lcPropGetFloat(b, LC_PROP_BLOCK_Y)))
                   .arg(layout)
                   .arg(lcPropGetInt(b, LC_PROP_BLOCK_KIND))
                   .arg(lcPropGetStr(b, LC_PROP_OBJ_DESC))
                   .arg(Num(lcPropGetFloat(b, LC_PROP_BLOCK_XEXT)),
                        Num(lcPropGetFloat(b, LC_PROP_BLOCK_YEXT)));
        // The block's entities follow its line, each indented by two spaces, so an entity that
        // moves to another block shows under that block's line.
        for (lcHandle e = lcBlockGetFirstEnt(b); e; e = lcBlockGetNextEnt(b, e))
            out << QStringLiteral("  ") + EntityFacts(e);
    }
    return out;
}
