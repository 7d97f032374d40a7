// The entity types of the engine with their fields (numbered property, file key) and the
// geometry each computes: extents, distance, transforms, measures.
#pragma once

#include "platform/cadengine/EntityT.h"
#include "platform/cadengine/lcConstants.h"

#include <QPointF>

#include <array>
#include <vector>

namespace lc {

/// A new entity of that type code with default geometry, or null for a type the engine
/// does not make.
std::unique_ptr<Entity> MakeEntity(int type);

// ---- Line ----
struct LineG {
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
};
// Line ties itself, its type code and LineG into EntityT, and it overrides the extents, distance
// and transform virtuals with Line's own geometry.
class Line final : public EntityT<Line, LC_ENT_LINE, LineG> {
public:
    // Each entry links a numbered property and the key used in files to one member of LineG, so
    // reading, writing and editing by property number all go through this one table.
    static inline const Field<LineG> kFields[] = {
        {LC_PROP_LINE_X0, "x0", &LineG::x0}, {LC_PROP_LINE_Y0, "y0", &LineG::y0},
        {LC_PROP_LINE_Z0, "z0", &LineG::z0}, {LC_PROP_LINE_X1, "x1", &LineG::x1},
        {LC_PROP_LINE_Y1, "y1", &LineG::y1}, {LC_PROP_LINE_Z1, "z1", &LineG::z1}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    // Gives values for property numbers that no kFields entry stores, computing them from the
    // endpoints. It has no override, so it is not one of the Entity virtuals declared in this
    // header.
    Value derived(int prop) const;
};

// ---- Point ----
struct PointG {
    // Size has the NonNeg rule in its table entry, so a negative value is held to that rule
    // wherever the table is applied; mode and absSize carry no rule.
    double x = 0, y = 0, z = 0, size = 0;
    int mode = 0;
    bool absSize = false;
};
class Point final : public EntityT<Point, LC_ENT_POINT, PointG> {
public:
    // Unlike x and y, the z entry uses the shared LC_PROP_ENT_Z number rather than a
    // point-specific one; MText and BlockRef do the same.
    static inline const Field<PointG> kFields[] = {
        {LC_PROP_POINT_X, "x", &PointG::x},
        {LC_PROP_POINT_Y, "y", &PointG::y},
        {LC_PROP_ENT_Z, "z", &PointG::z},
        {LC_PROP_POINT_SIZE, "size", &PointG::size, 0, Rule::NonNeg},
        {LC_PROP_POINT_MODE, "mode", &PointG::mode},
        {LC_PROP_POINT_ABSSIZE, "abs", &PointG::absSize}};
    // Point declares no distance override, so it uses whatever EntityT or Entity provides.
    Box extents() const override;
    void transform(const Affine& t) override;
};

// ---- Construction line ----
struct XlineG {
    // The direction defaults to (1, 0, 0), so a new construction line through (x, y, z) runs along
    // the x axis.
    double x = 0, y = 0, z = 0, dx = 1, dy = 0, dz = 0;
    // The ray flag is stored next to the direction and saved under the key ray.
    bool ray = false;
};
class Xline final : public EntityT<Xline, LC_ENT_XLINE, XlineG> {
public:
    static inline const Field<XlineG> kFields[] = {
        {LC_PROP_XLINE_X, "x", &XlineG::x},      {LC_PROP_XLINE_Y, "y", &XlineG::y},
        {LC_PROP_XLINE_Z, "z", &XlineG::z},      {LC_PROP_XLINE_DX, "dx", &XlineG::dx},
        {LC_PROP_XLINE_DY, "dy", &XlineG::dy},   {LC_PROP_XLINE_DZ, "dz", &XlineG::dz},
        {LC_PROP_XLINE_RAY, "ray", &XlineG::ray}};
    Box extents() const override;
    double distance(double x, double y) const override;
    // Xline is the only type in this header that overrides crosses, so its box test does not fall
    // back to the inherited one.
    bool crosses(const Box& b) const override;
    void transform(const Affine& t) override;
};

// ---- Circle ----
struct CircleG {
    // Only the radius has the NonNeg rule; the centre may take any value.
    double x = 0, y = 0, r = 0;
};
class Circle final : public EntityT<Circle, LC_ENT_CIRCLE, CircleG> {
public:
    static inline const Field<CircleG> kFields[] = {
        {LC_PROP_CIRCLE_X, "x", &CircleG::x},
        {LC_PROP_CIRCLE_Y, "y", &CircleG::y},
        {LC_PROP_CIRCLE_R, "r", &CircleG::r, 0, Rule::NonNeg}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
};

// ---- Arc ----
struct ArcG {
    // Start and sweep are saved under the keys a0 and sweep. The sweep defaults to 0, while
    // Ellipse's sweep defaults to a full turn.
    double x = 0, y = 0, r = 0, start = 0, sweep = 0;
};
class Arc final : public EntityT<Arc, LC_ENT_ARC, ArcG> {
public:
    static inline const Field<ArcG> kFields[] = {{LC_PROP_ARC_X, "x", &ArcG::x},
                                                 {LC_PROP_ARC_Y, "y", &ArcG::y},
                                                 {LC_PROP_ARC_R, "r", &ArcG::r, 0, Rule::NonNeg},
                                                 {LC_PROP_ARC_ANG0, "a0", &ArcG::start},
                                                 {LC_PROP_ARC_ANGARC, "sweep", &ArcG::sweep}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    // Answers computed measures of the arc by property number, alongside putSpecial, which handles
    // the end-point properties that have no stored field.
    Value derived(int prop) const;
    /// Moving the start point turns the arc's start and sets its radius; moving the end
    /// point sets its sweep (same direction).
    bool putSpecial(int prop, const Value& v);
};

// ---- Ellipse ----
struct EllipseG {
    // The sweep defaults to 2 * kPi, so a new ellipse is a closed full turn and its angles are in
    // radians. r1 and angle belong to the first axis and r2 to the second.
    double x = 0, y = 0, r1 = 0, r2 = 0, angle = 0, start = 0, sweep = 2 * kPi;
};
class Ellipse final : public EntityT<Ellipse, LC_ENT_ELLIPSE, EllipseG> {
public:
    static inline const Field<EllipseG> kFields[] = {
        {LC_PROP_ELLIPSE_X, "x", &EllipseG::x},
        {LC_PROP_ELLIPSE_Y, "y", &EllipseG::y},
        {LC_PROP_ELLIPSE_R1, "r1", &EllipseG::r1, 0, Rule::NonNeg},
        {LC_PROP_ELLIPSE_R2, "r2", &EllipseG::r2, 0, Rule::NonNeg},
        {LC_PROP_ELLIPSE_ANGLE, "angle", &EllipseG::angle},
        {LC_PROP_ELLIPSE_ANG0, "a0", &EllipseG::start},
        {LC_PROP_ELLIPSE_ANGARC, "sweep", &EllipseG::sweep}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    // Computed values for property numbers that are not in kFields. The axis end points that
    // putSpecial accepts are among the positions not stored directly.
    Value derived(int prop) const;
    /// Moving the end of the first axis sets the rotation and first radius; of the second,
    /// the second radius.
    bool putSpecial(int prop, const Value& v);
    /// Points along the outline.
    std::vector<QPointF> outline(int n) const;
};

// ---- Rectangle ----
struct RectG {
    // The rectangle is stored as a corner or anchor (x, y), a size w by h with both held NonNeg,
    // and a rotation angle; corners() expands this into points.
    double x = 0, y = 0, w = 0, h = 0, angle = 0;
    bool filled = false;
};
class Rect final : public EntityT<Rect, LC_ENT_RECT, RectG> {
public:
    static inline const Field<RectG> kFields[] = {{LC_PROP_RECT_X, "x", &RectG::x},
                                                  {LC_PROP_RECT_Y, "y", &RectG::y},
                                                  {LC_PROP_RECT_W, "w", &RectG::w, 0, Rule::NonNeg},
                                                  {LC_PROP_RECT_H, "h", &RectG::h, 0, Rule::NonNeg},
                                                  {LC_PROP_RECT_ANGLE, "angle", &RectG::angle},
                                                  {LC_PROP_RECT_FILLED, "filled", &RectG::filled}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    // Returns the rectangle's corners as QPointF values in the plane, built from x, y, w, h and
    // angle.
    std::vector<QPointF> corners() const;
};

// ---- Text (single line) ----
struct TextG {
    // The string is a plain field in kFields, so it is saved under the key str like the numbers.
    QString str;
    // The style entry in kFields carries LC_OBJ_TEXTSTYLE as its extra argument, marking which
    // kind of drawing object this reference must be.
    DrawingObject* style = nullptr;
    int align = 0;
    // The height and width factor default to 1 and have the NonNeg rule. The oblique angle exists
    // only on this text type and is not on TextWin or MText.
    double x = 0, y = 0, h = 1, wscale = 1, angle = 0, oblique = 0;
};
class Text final : public EntityT<Text, LC_ENT_TEXT, TextG> {
public:
    static inline const Field<TextG> kFields[] = {
        {LC_PROP_TEXT_STR, "str", &TextG::str},
        {LC_PROP_TEXT_STYLE, "style", &TextG::style, LC_OBJ_TEXTSTYLE},
        {LC_PROP_TEXT_ALIGN, "align", &TextG::align},
        {LC_PROP_TEXT_X, "x", &TextG::x},
        {LC_PROP_TEXT_Y, "y", &TextG::y},
        {LC_PROP_TEXT_H, "h", &TextG::h, 0, Rule::NonNeg},
        {LC_PROP_TEXT_WSCALE, "wscale", &TextG::wscale, 0, Rule::NonNeg},
        {LC_PROP_TEXT_ANGLE, "angle", &TextG::angle},
        {LC_PROP_TEXT_OBLIQUE, "oblique", &TextG::oblique}};
    Box extents() const override;
    void transform(const Affine& t) override;
    // Computed text values come from the fields; the TextAdvance function declared below measures
    // a line at height 1 and width factor 1.
    Value derived(int prop) const;
};

// ---- Window-font text ----
struct TextWinG {
    QString str;
    DrawingObject* style = nullptr;
    int align = 0;
    double x = 0, y = 0, h = 1, wscale = 1, angle = 0;
    // Bold and italic replace Text's oblique field for this window-font kind of text.
    bool bold = false, italic = false;
};
class TextWin final : public EntityT<TextWin, LC_ENT_TEXTWIN, TextWinG> {
public:
    static inline const Field<TextWinG> kFields[] = {
        {LC_PROP_TEXTW_STR, "str", &TextWinG::str},
        {LC_PROP_TEXTW_STYLE, "style", &TextWinG::style, LC_OBJ_TEXTSTYLE},
        {LC_PROP_TEXTW_ALIGN, "align", &TextWinG::align},
        {LC_PROP_TEXTW_X, "x", &TextWinG::x},
        {LC_PROP_TEXTW_Y, "y", &TextWinG::y},
        {LC_PROP_TEXTW_H, "h", &TextWinG::h, 0, Rule::NonNeg},
        {LC_PROP_TEXTW_WSCALE, "wscale", &TextWinG::wscale, 0, Rule::NonNeg},
        {LC_PROP_TEXTW_ANGLE, "angle", &TextWinG::angle},
        {LC_PROP_TEXTW_BOLD, "bold", &TextWinG::bold},
        {LC_PROP_TEXTW_ITALIC, "italic", &TextWinG::italic}};
    Box extents() const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
};

// ---- Multiline text ----
struct MTextG {
    QString str;
    DrawingObject* style = nullptr;
    int align = 0;
    // The box width has the NonNeg rule, and z uses the shared entity z property number.
    double boxw = 0, x = 0, y = 0, z = 0, h = 1, wscale = 1, angle = 0;
};
class MText final : public EntityT<MText, LC_ENT_MTEXT, MTextG> {
public:
    static inline const Field<MTextG> kFields[] = {
        {LC_PROP_MTEXT_STR, "str", &MTextG::str},
        {LC_PROP_MTEXT_STYLE, "style", &MTextG::style, LC_OBJ_TEXTSTYLE},
        {LC_PROP_MTEXT_ALIGN, "align", &MTextG::align},
        {LC_PROP_MTEXT_BOXW, "boxw", &MTextG::boxw, 0, Rule::NonNeg},
        {LC_PROP_MTEXT_X, "x", &MTextG::x},
        {LC_PROP_MTEXT_Y, "y", &MTextG::y},
        {LC_PROP_ENT_Z, "z", &MTextG::z},
        {LC_PROP_MTEXT_H, "h", &MTextG::h, 0, Rule::NonNeg},
        {LC_PROP_MTEXT_WSCALE, "wscale", &MTextG::wscale, 0, Rule::NonNeg},
        {LC_PROP_MTEXT_ANGLE, "angle", &MTextG::angle}};
    Box extents() const override;
    void transform(const Affine& t) override;
};

// ---- Block reference ----
struct BlockRefG {
    // The field entry tags this pointer with LC_OBJ_BLOCK as the required kind of object.
    DrawingObject* block = nullptr;
    // The scale defaults to 1 on both axes and the angle to 0, so by default the block's own
    // coordinates come through unchanged.
    double x = 0, y = 0, z = 0, sx = 1, sy = 1, angle = 0;
    int cols = 1, rows = 1;  ///< an array of copies
    // The column and row steps default to 0, and cols and rows default to 1, so a new reference is
    // a single copy.
    double colStep = 0, rowStep = 0;
    // The attributes are not in kFields; they reach files only through writeExtra and readExtra.
    OwnedList<Attrib> atts;
};
class BlockRef final : public EntityT<BlockRef, LC_ENT_BLOCKREF, BlockRefG> {
public:
    // The last four entries pass true as their final argument, as Face's filled entry does, and
    // cols and rows use the Count rule rather than NonNeg.
    static inline const Field<BlockRefG> kFields[] = {
        {LC_PROP_BLKREF_BLOCK, "block", &BlockRefG::block, LC_OBJ_BLOCK},
        {LC_PROP_BLKREF_X, "x", &BlockRefG::x},
        {LC_PROP_BLKREF_Y, "y", &BlockRefG::y},
        {LC_PROP_ENT_Z, "z", &BlockRefG::z},
        {LC_PROP_BLKREF_SCX, "sx", &BlockRefG::sx},
        {LC_PROP_BLKREF_SCY, "sy", &BlockRefG::sy},
        {LC_PROP_BLKREF_ANGLE, "angle", &BlockRefG::angle},
        {LC_PROP_BLKREF_NCOLS, "cols", &BlockRefG::cols, 0, Rule::Count, true},
        {LC_PROP_BLKREF_NROWS, "rows", &BlockRefG::rows, 0, Rule::Count, true},
        {LC_PROP_BLKREF_COLSTEP, "colStep", &BlockRefG::colStep, 0, Rule::Any, true},
        {LC_PROP_BLKREF_ROWSTEP, "rowStep", &BlockRefG::rowStep, 0, Rule::Any, true}};
    Box extents() const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    // Writes the data kFields cannot express (the attribute list) into the JSON output after the
    // table-driven fields.
    void writeExtra(JsonOut& out) const;
    // Reads that extra data back from the object through the load context. The bool result reports
    // whether reading succeeded.
    bool readExtra(const JObject& o, LoadContext& ctx);
    // Hands this reference to its attribute list's adopt. Polyline, Mline and Tin do the same for
    // their own lists.
    void adopt() { g.atts.adopt(this); }
    /// From the block's coordinates to the reference's (its first copy).
    Affine placement() const;
    /// Where the copy of that column and row stands from the first one.
    QPointF arrayOffset(int col, int row) const;
};

// ---- Attribute definition ----
struct AttDefG {
    // The default text is held as deflt but saved under the file key default, since default is a
    // C++ keyword.
    QString tag, prompt, deflt;
    double x = 0, y = 0, h = 1, angle = 0;
    int align = 0;
    // The hidden flag is stored and saved like the other fields.
    bool hidden = false;
};
class AttDef final : public EntityT<AttDef, LC_ENT_ATTDEF, AttDefG> {
public:
    static inline const Field<AttDefG> kFields[] = {
        {LC_PROP_ATTDEF_TAG, "tag", &AttDefG::tag},
        {LC_PROP_ATTDEF_PROMPT, "prompt", &AttDefG::prompt},
        {LC_PROP_ATTDEF_DEFAULT, "default", &AttDefG::deflt},
        {LC_PROP_ATTDEF_X, "x", &AttDefG::x},
        {LC_PROP_ATTDEF_Y, "y", &AttDefG::y},
        {LC_PROP_ATTDEF_H, "h", &AttDefG::h, 0, Rule::NonNeg},
        {LC_PROP_ATTDEF_ANGLE, "angle", &AttDefG::angle},
        {LC_PROP_ATTDEF_ALIGN, "align", &AttDefG::align},
        {LC_PROP_ATTDEF_HIDDEN, "hidden", &AttDefG::hidden}};
    Box extents() const override;
    void transform(const Affine& t) override;
};

// ---- Image reference ----
struct ImageRefG {
    DrawingObject* image = nullptr;
    // The two corners default to (0, 0) and (1, 1), so a new reference covers a unit square.
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};
class ImageRef final : public EntityT<ImageRef, LC_ENT_IMAGEREF, ImageRefG> {
public:
    static inline const Field<ImageRefG> kFields[] = {
        {LC_PROP_IMGREF_IMAGE, "image", &ImageRefG::image, LC_OBJ_IMAGE},
        {LC_PROP_IMGREF_X0, "x0", &ImageRefG::x0},
        {LC_PROP_IMGREF_Y0, "y0", &ImageRefG::y0},
        {LC_PROP_IMGREF_X1, "x1", &ImageRefG::x1},
        {LC_PROP_IMGREF_Y1, "y1", &ImageRefG::y1}};
    Box extents() const override;
    void transform(const Affine& t) override;
};

// ---- Hatch ----
struct HatchG {
    // The pattern name defaults to SOLID, and file holds an optional pattern file name.
    QString pattern = QStringLiteral("SOLID"), file;
    double scale = 1, angle = 0;
    // Each boundary loop is a list of points in the plane. The loops are not in kFields, so they
    // pass through writeExtra and readExtra.
    std::vector<std::vector<QPointF>> loops;
};
class Hatch final : public EntityT<Hatch, LC_ENT_HATCH, HatchG> {
public:
    static inline const Field<HatchG> kFields[] = {
        {LC_PROP_HATCH_PATNAME, "pattern", &HatchG::pattern},
        {LC_PROP_HATCH_PATFILE, "file", &HatchG::file},
        {LC_PROP_HATCH_SCALE, "scale", &HatchG::scale, 0, Rule::NonNeg},
        {LC_PROP_HATCH_ANGLE, "angle", &HatchG::angle}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    void writeExtra(JsonOut& out) const;
    bool readExtra(const JObject& o, LoadContext& ctx);
};

// ---- Angular dimension ----
struct DimAngG {
    QString text;
    // hasArc defaults to true and lines to false.
    bool lines = false, hasArc = true;
    // These are several stored 3D points (a centre, four numbered points and an arc point), each a
    // separate numbered property.
    double xc = 0, yc = 0, zc = 0, x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double x3 = 0, y3 = 0, z3 = 0, x4 = 0, y4 = 0, z4 = 0, xa = 0, ya = 0, za = 0;
};
class DimAng final : public EntityT<DimAng, LC_ENT_DIMANG, DimAngG> {
public:
    static inline const Field<DimAngG> kFields[] = {
        {LC_PROP_DIMANG_TEXT, "text", &DimAngG::text},
        {LC_PROP_DIMANG_LINES, "lines", &DimAngG::lines},
        {LC_PROP_DIMANG_HASARC, "hasArc", &DimAngG::hasArc},
        {LC_PROP_DIMANG_XCEN, "xc", &DimAngG::xc},
        {LC_PROP_DIMANG_YCEN, "yc", &DimAngG::yc},
        {LC_PROP_DIMANG_ZCEN, "zc", &DimAngG::zc},
        {LC_PROP_DIMANG_X1, "x1", &DimAngG::x1},
        {LC_PROP_DIMANG_Y1, "y1", &DimAngG::y1},
        {LC_PROP_DIMANG_Z1, "z1", &DimAngG::z1},
        {LC_PROP_DIMANG_X2, "x2", &DimAngG::x2},
        {LC_PROP_DIMANG_Y2, "y2", &DimAngG::y2},
        {LC_PROP_DIMANG_Z2, "z2", &DimAngG::z2},
        {LC_PROP_DIMANG_X3, "x3", &DimAngG::x3},
        {LC_PROP_DIMANG_Y3, "y3", &DimAngG::y3},
        {LC_PROP_DIMANG_Z3, "z3", &DimAngG::z3},
        {LC_PROP_DIMANG_X4, "x4", &DimAngG::x4},
        {LC_PROP_DIMANG_Y4, "y4", &DimAngG::y4},
        {LC_PROP_DIMANG_Z4, "z4", &DimAngG::z4},
        {LC_PROP_DIMANG_XARC, "xa", &DimAngG::xa},
        {LC_PROP_DIMANG_YARC, "ya", &DimAngG::ya},
        {LC_PROP_DIMANG_ZARC, "za", &DimAngG::za}};
    Box extents() const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
};

// ---- Leader ----
struct LeaderG {
    // The arrow size defaults to 1 and has the NonNeg rule.
    double arrow = 1;
    // The path points have no fields in kFields, so putSpecial edits them and writeExtra and
    // readExtra save them.
    std::vector<QPointF> pts;
};
class Leader final : public EntityT<Leader, LC_ENT_LEADER, LeaderG> {
public:
    static inline const Field<LeaderG> kFields[] = {
        {LC_PROP_LEADER_ARROW, "arrow", &LeaderG::arrow, 0, Rule::NonNeg}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    bool putSpecial(int prop, const Value& v);
    void writeExtra(JsonOut& out) const;
    bool readExtra(const JObject& o, LoadContext& ctx);
};

// ---- Face ----
struct FaceG {
    // The four corners are stored as separate numbered properties.
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0, x3 = 0, y3 = 0,
           z3 = 0;
    // The edge flags default to true and filled to false; filled's entry also passes a trailing
    // true flag.
    bool e0 = true, e1 = true, e2 = true, e3 = true, filled = false;
};
class Face final : public EntityT<Face, LC_ENT_FACE, FaceG> {
public:
    static inline const Field<FaceG> kFields[] = {
        {LC_PROP_FACE_X0, "x0", &FaceG::x0},
        {LC_PROP_FACE_Y0, "y0", &FaceG::y0},
        {LC_PROP_FACE_Z0, "z0", &FaceG::z0},
        {LC_PROP_FACE_X1, "x1", &FaceG::x1},
        {LC_PROP_FACE_Y1, "y1", &FaceG::y1},
        {LC_PROP_FACE_Z1, "z1", &FaceG::z1},
        {LC_PROP_FACE_X2, "x2", &FaceG::x2},
        {LC_PROP_FACE_Y2, "y2", &FaceG::y2},
        {LC_PROP_FACE_Z2, "z2", &FaceG::z2},
        {LC_PROP_FACE_X3, "x3", &FaceG::x3},
        {LC_PROP_FACE_Y3, "y3", &FaceG::y3},
        {LC_PROP_FACE_Z3, "z3", &FaceG::z3},
        {LC_PROP_FACE_EDGE0, "e0", &FaceG::e0},
        {LC_PROP_FACE_EDGE1, "e1", &FaceG::e1},
        {LC_PROP_FACE_EDGE2, "e2", &FaceG::e2},
        {LC_PROP_FACE_EDGE3, "e3", &FaceG::e3},
        {LC_PROP_FACE_FILLED, "filled", &FaceG::filled, 0, Rule::Any, true}};
    Box extents() const override;
    void transform(const Affine& t) override;
};

// ---- Polyline and multiline: vertices with bulges ----
struct PolylineG {
    // fit is an integer code, and width has the NonNeg rule.
    int fit = 0;
    bool closed = false, simple = false;
    double width = 0;
    // The vertices, each with its bulge, live in an owned list outside kFields; VerticesOf exposes
    // this list, and adopt must cover it.
    OwnedList<Vertex> vers;
};
// Polyline is the only entity class here not declared final, so it can be derived from.
class Polyline : public EntityT<Polyline, LC_ENT_POLYLINE, PolylineG> {
public:
    static inline const Field<PolylineG> kFields[] = {
        {LC_PROP_PLINE_FIT, "fit", &PolylineG::fit},
        {LC_PROP_PLINE_CLOSED, "closed", &PolylineG::closed},
        {LC_PROP_PLINE_SIMPLE, "simple", &PolylineG::simple},
        {LC_PROP_PLINE_WIDTH, "width", &PolylineG::width, 0, Rule::NonNeg}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    void writeExtra(JsonOut& out) const;
    bool readExtra(const JObject& o, LoadContext& ctx);
    void adopt() { g.vers.adopt(this); }
    // Both measures are computed from the vertex list, which carries the bulges.
    double length() const;
    double area() const;
};

struct MlineG {
    // The width defaults to 1, while Polyline's width defaults to 0.
    double width = 1;
    bool closed = false;
    OwnedList<Vertex> vers;
};
class Mline final : public EntityT<Mline, LC_ENT_MLINE, MlineG> {
public:
    static inline const Field<MlineG> kFields[] = {
        {LC_PROP_MLINE_WIDTH, "width", &MlineG::width, 0, Rule::NonNeg},
        {LC_PROP_MLINE_CLOSED, "closed", &MlineG::closed}};
    Box extents() const override;
    double distance(double x, double y) const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    void writeExtra(JsonOut& out) const;
    bool readExtra(const JObject& o, LoadContext& ctx);
    void adopt() { g.vers.adopt(this); }
};

// ---- Triangulation ----
struct TinG {
    OwnedList<TinPoint> pts;
};
class Tin final : public EntityT<Tin, LC_ENT_TIN, TinG> {
public:
    // A std::array of length zero stands in for the table because a built-in array cannot have
    // zero length; all of a Tin's data goes through the extra read and write.
    static inline const std::array<Field<TinG>, 0> kFields{};
    Box extents() const override;
    void transform(const Affine& t) override;
    Value derived(int prop) const;
    void writeExtra(JsonOut& out) const;
    bool readExtra(const JObject& o, LoadContext& ctx);
    void adopt() { g.pts.adopt(this); }
};

/// The vertex list of a polyline or multiline, null for other entities.
OwnedList<Vertex>* VerticesOf(Entity* e);
bool IsClosed(const Entity* e);

/// Width of a text line at height 1 and width factor 1, from the font when the application
/// can measure, else from a fixed average advance.
double TextAdvance(const QString& text, const QString& font);
/// Frees the font metrics TextAdvance keeps; the engine calls it when it stops.
void ReleaseTextMetrics();

}  // namespace lc
