// The content of a DXF file as plain data: tables, blocks, layouts and entities, between the
// engine drawing and the bytes. Angles are radians, colours ACI numbers plus an optional true
// colour, text Unicode.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <variant>

namespace dxf {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

/// ACI colour numbers with a meaning of their own.
inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;
/// DXF line weights with a meaning of their own (others are hundredths of a millimetre).
inline constexpr int kWeightByLayer = -1;
inline constexpr int kWeightByBlock = -2;
inline constexpr int kWeightDefault = -3;

/// Properties every entity has. `own` holds our round-trip items (ID, key, extended data, what
/// DXF cannot say), written as extended data under our application name.
struct Common {
    QString layer = QStringLiteral("0");
    int color = kColorByLayer;
    int trueColor = -1;  ///< 0xRRGGBB, or -1
    QString lineType = QStringLiteral("ByLayer");
    double ltScale = 1;
    int lineWeight = kWeightByLayer;
    QMap<QString, QString> own;
};

struct Line {
    Vec3 p0, p1;
};
struct Point {
    Vec3 p;
};
struct Xline {
    Vec3 base, dir;
    bool ray = false;
};
struct Circle {
    Vec3 c;
    double r = 0;
};
/// Counter-clockwise from a0 to a1.
struct Arc {
    Vec3 c;
    double r = 0, a0 = 0, a1 = 0;
};
/// major: end of the major axis relative to the centre; t0/t1 parameters (full: 0, 2 pi).
struct Ellipse {
    Vec3 c, major;
    double ratio = 1, t0 = 0, t1 = 0;
};

/// w0, w1: start and end widths of the segment that starts here; when every one is 0 the
/// polyline's constant width applies.
struct Vertex {
    double x = 0, y = 0, z = 0, bulge = 0, w0 = 0, w1 = 0;
};
struct Polyline {
    QList<Vertex> vertices;
    bool closed = false;
    bool is3d = false;  ///< each vertex has its own z (a 3D POLYLINE)
    double width = 0;   ///< constant width
    double elevation = 0;
};

/// Text alignment as DXF says it: horizontal 0 left 1 centre 2 right (3 aligned, 4 middle,
/// 5 fit), vertical 0 baseline 1 bottom 2 middle 3 top.
struct Text {
    QString text, style = QStringLiteral("Standard");
    Vec3 p;      ///< first alignment point (code 10)
    Vec3 align;  ///< second alignment point (code 11), used when hAlign or vAlign is set
    double height = 1, wscale = 1, angle = 0, oblique = 0;
    int hAlign = 0, vAlign = 0;
};
struct AttDef {
    Text t;
    QString tag, prompt;
    bool hidden = false;
};
struct Attrib {
    Common common;
    Text t;
    QString tag;
    bool hidden = false;
};
/// attach: 1 top left .. 9 bottom right.
struct MText {
    QString text, style = QStringLiteral("Standard");
    Vec3 p;
    double height = 1, width = 0, angle = 0;
    int attach = 1;
};
/// A reference; with several columns or rows, an array of copies (a MINSERT).
struct Insert {
    QString block;
    Vec3 p;
    double sx = 1, sy = 1, sz = 1, angle = 0;
    int cols = 1, rows = 1;
    double colStep = 0, rowStep = 0;
    QList<Attrib> attribs;
};
/// A boundary loop as a closed vertex ring (bulges allowed).
using HatchLoop = QList<Vertex>;
struct PatternLine {
    double angle = 0, x = 0, y = 0, dx = 0, dy = 0;
    QList<double> dashes;
};
struct Hatch {
    QString pattern = QStringLiteral("SOLID");
    bool solid = true;
    double scale = 1, angle = 0;
    QList<HatchLoop> loops;
    QList<PatternLine> lines;  ///< pattern definition, already scaled and turned
};
/// A dimension shown through its block; for an angular one the defining points.
struct Dimension {
    QString block;
    int type = 0;  ///< 2 angular (two lines), 5 angular (three points); others as DXF
    Vec3 def, p13, p14, p15, p16, textMid;
    QString text;  ///< override, empty for the measure
    double measure = 0;
};
struct Leader {
    QList<Vec3> points;
    bool arrow = true;
};
/// Corners in ring order; solid: a filled area (a SOLID, whose file order is 0 1 3 2).
struct Face {
    std::array<Vec3, 4> p;
    int hiddenEdges = 0;  ///< bit i: edge from corner i hidden
    bool solid = false;
};
/// Raster image placed with its lower left corner and the sizes of one pixel.
struct Image {
    QString imageDef;  ///< name of the image definition
    Vec3 p, u, v;
    double pixelsW = 1, pixelsH = 1;
};

using Geometry = std::variant<Line, Point, Xline, Circle, Arc, Ellipse, Polyline, Text, AttDef,
                              MText, Insert, Hatch, Dimension, Leader, Face, Image>;

struct Entity {
    Common common;
    Geometry geom;
};

struct Layer {
    QString name;
    int color = 7;  ///< negative when the layer is off
    int trueColor = -1;
    QString lineType = QStringLiteral("Continuous");
    int lineWeight = kWeightDefault;
    bool frozen = false, locked = false, plot = true;
    QMap<QString, QString> own;
};
struct LineType {
    QString name, description;
    QList<double> dashes;  ///< positive dash, negative gap, 0 dot
};
struct TextStyle {
    QString name, font;
    double height = 0, wscale = 1;
    bool bold = false, italic = false;
};
struct Block {
    QString name;
    Vec3 base;
    QList<Entity> entities;
    QMap<QString, QString> own;
};
/// A paper layout: its paper block, size in millimetres, drawing units per millimetre of paper
/// (its print scale), and the round-trip items.
struct Layout {
    QString name, block;
    double paperW = 297, paperH = 210;
    QMap<QString, QString> own;
    double paperScale = 1;
};
struct ImageDef {
    QString name, file;
    double pixelsW = 1, pixelsH = 1;
};

/// A whole drawing. blocks[0] is the model space "*Model_Space".
struct Document {
    QList<Layer> layers;
    QList<LineType> lineTypes;
    QList<TextStyle> styles;
    QList<Block> blocks;
    QList<Layout> layouts;
    QList<ImageDef> images;
    QMap<QString, QString> own;  ///< drawing-level round-trip items
    Vec3 extMin, extMax;
    int units = -1;  ///< $INSUNITS (4 mm, 6 m, ...), -1 when the file does not say
};

inline const QString kModelSpace = QStringLiteral("*Model_Space");

}  // namespace dxf
