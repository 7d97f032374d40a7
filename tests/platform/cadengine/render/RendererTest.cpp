// Pictures of small drawings: colours through layers and references, line types, block
// transforms and attributes, hatches, texts, images, construction lines, culling, layouts.
#include "RenderFixture.h"

#include "platform/cadengine/render/Renderer.h"
#include "platform/cadengine/render/TextLayout.h"

#include "platform/cadengine/SampleDrawing.h"

#include "support/ScopedEngineSetting.h"
#include "support/TempDir.h"

#include <QPainter>

#include <cmath>

using namespace render;

namespace {

// Used for the quarter turns of references, construction lines and dimension angles.
constexpr double kPi = 3.14159265358979323846;

/// The bounding box of the non-white pixels of an image, in image pixels.
QRect Ink(const QImage& image) {
    // A null QRect united with a one-pixel rect gives that pixel, so the box grows from nothing.
    // An all-white image leaves it empty, which callers test with isEmpty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// Each line sits in its own 10-unit row, so colourNear at mid-length reads one entity. The
// background's effect is checked by drawing the same model twice.
TEST_F(RenderFixture, ColoursResolveThroughLayersReferencesAndTheBackground) {
    // Palette colour 1 renders as pure red, as the check at (20, 90) shows.
    const lcHandle red = addLayer(QStringLiteral("ROUGE"), QStringLiteral("1"));
    const lcHandle block = lcDrwAddBlock(drw, QStringLiteral("SYM"), 0, 0);
    line(block, 0, 0, 20, 0, QStringLiteral("ByBlock"));
    line(block, 0, 5, 20, 5);  // ByLayer on layer 0 inside the block: the reference's layer

    lcPropPutHandle(line(model, 10, 90, 30, 90), LC_PROP_ENT_LAYER, red);  // by layer: red
    line(model, 10, 80, 30, 80, QStringLiteral("3"));                      // palette green
    line(model, 10, 70, 30, 70, QStringLiteral("0,0,255"));                // explicit blue
    line(model, 10, 60, 30, 60, QStringLiteral("7"));                      // foreground
    line(model, 10, 50, 30, 50, QStringLiteral("255,255,255"));            // explicit white
    // Both references put the block base at x = 50. The ByBlock line lands at y 40 and 20, and the
    // ByLayer line at 45 and 25. x 60 is the middle of their 20-unit length.
    const lcHandle blue = lcBlockAddBlockRef(model, block, 50, 40, 1, 0);
    lcPropPutStr(blue, LC_PROP_ENT_COLOR, QStringLiteral("5"));
    const lcHandle byLayer = lcBlockAddBlockRef(model, block, 50, 20, 1, 0);
    lcPropPutHandle(byLayer, LC_PROP_ENT_LAYER, red);

    const QImage white = renderModel();
    EXPECT_TRUE(colourNear(white, 20, 90, Qt::red));
    EXPECT_TRUE(colourNear(white, 20, 80, Qt::green));
    EXPECT_TRUE(colourNear(white, 20, 70, Qt::blue));
    EXPECT_TRUE(colourNear(white, 20, 60, Qt::black));
    // Explicit RGB white on the white background leaves the band blank: unlike colour 7, it is not
    // swapped for black.
    EXPECT_TRUE(blank(white, 10, 48, 30, 52));
    EXPECT_TRUE(colourNear(white, 60, 40, Qt::blue));  // ByBlock takes the reference's colour
    // For the blue reference, whose layer was left unchanged, the block's ByLayer line draws
    // black, the foreground colour.
    EXPECT_TRUE(colourNear(white, 60, 45, Qt::black));
    EXPECT_TRUE(colourNear(white, 60, 20, Qt::red));  // the reference's colour is its layer's
    EXPECT_TRUE(colourNear(white, 60, 25, Qt::red));

    // Setting the drawing's background to 0 makes ScreenOptions report black. Colours tied to the
    // foreground then follow it.
    lcPropPutInt(drw, LC_PROP_DRW_COLORBACK, 0);
    RenderOptions dark = ScreenOptions(drw);
    EXPECT_EQ(dark.background, QColor(Qt::black));
    dark.antialias = false;
    const QImage black = renderModel(dark);
    EXPECT_TRUE(colourNear(black, 20, 60, Qt::white));  // colour 7 flips
    EXPECT_TRUE(colourNear(black, 20, 50, Qt::white));
    EXPECT_TRUE(colourNear(black, 60, 45, Qt::white));
    // A palette colour that is not the foreground keeps its value on any background.
    EXPECT_TRUE(colourNear(black, 20, 90, Qt::red));
}

TEST_F(RenderFixture, HiddenLayersAndPrintRulesLeaveEntitiesOut) {
    const lcHandle off = addLayer(QStringLiteral("OFF"), QStringLiteral("1"));
    const lcHandle noPrint = addLayer(QStringLiteral("NOPRINT"), QStringLiteral("1"));
    // One layer is switched off and the other is made non-printable. The construction flag at y 40
    // and the plain line at y 20 isolate the other two rules.
    lcPropPutBool(off, LC_PROP_LAYER_VISIBLE, false);
    lcPropPutBool(noPrint, LC_PROP_LAYER_PRINTABLE, false);
    lcPropPutHandle(line(model, 10, 80, 90, 80), LC_PROP_ENT_LAYER, off);
    lcPropPutHandle(line(model, 10, 60, 90, 60), LC_PROP_ENT_LAYER, noPrint);
    lcPropPutBool(line(model, 10, 40, 90, 40, QStringLiteral("1")), LC_PROP_ENT_CONSTRUCT, true);
    line(model, 10, 20, 90, 20, QStringLiteral("1"));

    // On screen only the hidden layer is dropped: the non-printable layer and the construction
    // line still draw.
    const QImage screen = renderModel();
    EXPECT_TRUE(blank(screen, 10, 78, 90, 82));
    EXPECT_TRUE(colourNear(screen, 50, 60, Qt::red));
    EXPECT_TRUE(colourNear(screen, 50, 40, Qt::red));
    RenderOptions print = crisp();
    // printing additionally drops non-printable layers and construction entities. The plain red
    // line at y 20 is the control.
    print.printing = true;
    const QImage paper = renderModel(print);
    EXPECT_TRUE(blank(paper, 10, 58, 90, 62));
    EXPECT_TRUE(blank(paper, 10, 38, 90, 42));
    EXPECT_TRUE(colourNear(paper, 50, 20, Qt::red));
}

TEST_F(RenderFixture, LineTypesDashInDrawingUnitsTimesTheirScale) {
    // "A,5,-5" is a 5-unit dash then a 5-unit gap: a period of 10.
    const lcHandle dash = lcDrwAddLineType(drw, QStringLiteral("TIRET"), QStringLiteral("-- --"),
                                           QStringLiteral("A,5,-5"));
    // The line at y 50 gets the dashes and colour 7 through its layer. The line at y 20 gets the
    // line type directly.
    const lcHandle layer = addLayer(QStringLiteral("TIRETS"), QStringLiteral("7"), dash);
    lcPropPutHandle(line(model, 0, 50, 100, 50), LC_PROP_ENT_LAYER, layer);
    const lcHandle scaled = line(model, 0, 20, 100, 20);
    lcPropPutHandle(scaled, LC_PROP_ENT_LINETYPE, dash);
    lcPropPutFloat(scaled, LC_PROP_ENT_LTSCALE, 2);
    const QImage image = renderModel();
    // At scale 1 the dashes cover x 0-5, 10-15 and 20-25. So 2.5, 12.5 and 22.5 are inked, and
    // 7.5, 17.5 and 27.5 fall in gaps, checked one unit either side.
    for (double x : {2.5, 12.5, 22.5}) EXPECT_TRUE(colourNear(image, x, 50, Qt::black)) << x;
    for (double x : {7.5, 17.5, 27.5}) EXPECT_TRUE(blank(image, x - 1, 49, x + 1, 51)) << x;
    // LTSCALE 2 doubles both lengths to 10, giving dashes at 0-10, 20-30 and 40-50. So 5 and 45
    // are inked, and 15 and 35 are clear.
    for (double x : {5.0, 45.0}) EXPECT_TRUE(colourNear(image, x, 20, Qt::black)) << x;
    for (double x : {15.0, 35.0}) EXPECT_TRUE(blank(image, x - 1, 19, x + 1, 21)) << x;
}

TEST_F(RenderFixture, PolylinesFollowTheirBulgesGapsAndWidth) {
    // A half circle from (10, 50) to (50, 50) bulging down, then a segment whose start vertex
    // opens a gap, then a last segment.
    const lcHandle p = lcBlockAddPolyline(model, 0, false, 0);
    // A bulge of 1 makes the segment to (50, 50) a half circle of radius 20 centred on (30, 50).
    // Its lowest point, (30, 30), is checked below.
    lcPlineAddVer2(p, nullptr, 10, 50, 1);
    // The gap flag sits on the vertex that starts the (50, 50)-(70, 50) segment, which leaves x 52
    // to 68 blank.
    lcPropPutBool(lcPlineAddVer(p, nullptr, 50, 50), LC_PROP_VER_GAP, true);
    lcPlineAddVer(p, nullptr, 70, 50);
    lcPlineAddVer(p, nullptr, 90, 50);
    lcPropPutStr(p, LC_PROP_ENT_COLOR, QStringLiteral("1"));
    // The final 4 makes a band 4 units wide around y 90, from 88 to 92. The checks at 88.5 and
    // 91.5 fall inside it, and 93 up stays blank.
    const lcHandle wide = lcBlockAddPolyline(model, 0, false, 4);
    lcPlineAddVer(wide, nullptr, 10, 90);
    lcPlineAddVer(wide, nullptr, 90, 90);
    const QImage image = renderModel();
    EXPECT_TRUE(colourNear(image, 30, 30, Qt::red));  // bottom of the half circle
    // The arc bends down, so nothing above its chord's end points is drawn.
    EXPECT_TRUE(blank(image, 20, 52, 40, 60));
    EXPECT_TRUE(blank(image, 52, 48, 68, 52));  // the gap
    EXPECT_TRUE(colourNear(image, 80, 50, Qt::red));
    for (double y : {88.5, 90.0, 91.5}) EXPECT_TRUE(colourNear(image, 50, y, Qt::black)) << y;
    EXPECT_TRUE(blank(image, 10, 93, 90, 100));
}

TEST_F(RenderFixture, PointsAndAngularDimensionsDrawWhereTheyStand) {
    lcPropPutStr(lcBlockAddPoint2(model, 20, 80, 2, 10), LC_PROP_ENT_COLOR,
                 QStringLiteral("1"));                            // 10 px cross
    const lcHandle big = lcBlockAddPoint2(model, 60, 80, 3, 10);  // 10 units x
    // With ABSSIZE the size 10 is in drawing units rather than pixels, so (64, 84) lies on the x's
    // diagonal arm.
    lcPropPutBool(big, LC_PROP_POINT_ABSSIZE, true);
    lcPropPutStr(lcBlockAddDimAng(model, 20, 20, 60, 20, 20, 60, 45, 45), LC_PROP_ENT_COLOR,
                 QStringLiteral("5"));
    const QImage image = renderModel();
    EXPECT_TRUE(colourNear(image, 22, 80, Qt::red));  // within 5 px = 2.5 units
    // The cross's arms stop 2.5 units from (20, 80), so x 24 onward is clear.
    EXPECT_TRUE(blank(image, 24, 78, 30, 82));
    EXPECT_TRUE(colourNear(image, 64, 84, Qt::black));  // the x reaches 5 units out
    // The dimension is centred on (20, 20) with legs toward (60, 20) and (20, 60). Its arc radius
    // is hypot(25, 25) ≈ 35.36.
    const double r = std::hypot(25, 25);                // the arc passes through (45, 45)
    // Angles 0.1, π/4 and 1.4 radians lie between the legs at 0 and π/2.
    for (double a : {0.1, kPi / 4, 1.4})
        EXPECT_TRUE(colourNear(image, 20 + r * std::cos(a), 20 + r * std::sin(a), Qt::blue)) << a;
}

TEST_F(RenderFixture, ReferencesPlaceTheirBlockAndTheirAttributes) {
    // The block's base point is (5, 5), so its line starts on the base point and runs 10 units
    // along x.
    const lcHandle block = lcDrwAddBlock(drw, QStringLiteral("PYL"), 5, 5);
    line(block, 5, 5, 15, 5, QStringLiteral("1"));
    lcBlockAddAttDef(block, QStringLiteral("NUM"), QStringLiteral("Numéro"), QStringLiteral("0"), 5,
                     10, 3, 0, LC_TA_LEFBOT);
    // Scale 2 and a quarter turn map the line's local offset (0..10, 0) to (0, 0..20) from (50,
    // 50).
    const lcHandle ref = lcBlockAddBlockRef(model, block, 50, 50, 2, kPi / 2);
    lcPropPutStr(lcBlkRefGetAtt(ref, QStringLiteral("num")), LC_PROP_ATT_VALUE,
                 QStringLiteral("42"));
    const QImage image = renderModel();
    // Base point on (50, 50), turned a quarter and doubled: the line runs up to (50, 70).
    EXPECT_TRUE(colourNear(image, 50, 60, Qt::red));
    // Had the reference been left unturned, its line would cover x 50-70 on y 50. This band proves
    // the rotation took effect.
    EXPECT_TRUE(blank(image, 55, 48, 70, 52));
    // The attribute "42" stands at the definition's place, 10 units left of the axis, turned.
    const QRect ink = Ink(image.copy(QRect(pixelOf(30, 75), pixelOf(49, 45))));
    EXPECT_FALSE(ink.isEmpty());
    // A quarter-turned text runs upward, so its ink is taller than wide.
    EXPECT_GT(ink.height(), ink.width());  // vertical text
    // The rotated block and its attribute leave everything below y 45 white.
    EXPECT_TRUE(blank(image, 0, 0, 100, 45));
}

TEST_F(RenderFixture, HatchesFillOrPatternTheirBoundaryOnly) {
    TempDir dir;
    const ScopedEngineSetting patterns(
        LC_PROP_G_HATCHFILE,
        dir.write(QStringLiteral("hatches.pat"), "*ANSI31,Iron\n45, 0,0, 0,3.175\n"));
    // Builds one closed square loop and hatches it in the model. The boundary calls run in the
    // order start, points, end loop, end, before lcBlockAddHatch.
    auto square = [&](double x0, double y0, double x1, double y1, const QString& pattern,
                      double scale) {
        lcHatchBoundStart(model);
        for (const QPointF& p :
             {QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)})
            lcHatchBoundPoint(p.x(), p.y());
        lcHatchBoundEndLoop();
        lcHatchBoundEnd();
        return lcBlockAddHatch(model, pattern, scale, 0);
    };
    lcPropPutStr(square(10, 10, 40, 40, QStringLiteral("SOLID"), 1), LC_PROP_ENT_COLOR,
                 QStringLiteral("1"));
    ASSERT_NE(square(60, 10, 90, 40, QStringLiteral("ANSI31"), 2), nullptr);
    const QImage image = renderModel();
    const QRect solid(pixelOf(10, 40), pixelOf(40, 10));
    // Skips the edge pixels, where the boundary rounds either way. Every interior pixel must be
    // red.
    for (int y = solid.top() + 1; y < solid.bottom(); ++y)
        for (int x = solid.left() + 1; x < solid.right(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
    // Nothing above y 42 or between x 42 and 58, so neither hatch spills past its square.
    EXPECT_TRUE(blank(image, 0, 42, 100, 100));
    EXPECT_TRUE(blank(image, 42, 0, 58, 100));
    // ANSI31 at scale 2: 45 degree lines 6.35 units apart, inside the square only.
    const QImage inside = image.copy(QRect(pixelOf(61, 39), pixelOf(89, 11)));
    int dark = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            dark += inside.pixelColor(x, y) == QColor(Qt::black);
    const double share = double(dark) / (inside.width() * inside.height());
    EXPECT_GT(share, 0.03);  // one pixel lines 12.7 pixels apart
    EXPECT_LT(share, 0.15);
    // Nothing to the right of the ANSI31 square.
    EXPECT_TRUE(blank(image, 91, 0, 100, 100));
}

TEST_F(RenderFixture, TextsFillTheBoxOfTheirAlignment) {
    // Alignments 0 to 8 cover bottom, middle and top rows, each left, centred and right.
    for (int align = 0; align <= 8; ++align) {
        // Clearing the model each round leaves only this alignment's text in the picture.
        lcBlockClear(model);
        lcBlockAddText2(model, QStringLiteral("HXH"), 50, 50, align, 10, 1, 0, 0);
        // PlaceText gets the same text, position, height and alignment, so its box is what the
        // renderer should fill.
        const TextPlacement p = PlaceText({QStringLiteral("HXH"), QStringLiteral("Arial"), false,
                                           false, 50, 50, 10, 1, 0, 0, align});
        const QRect ink = Ink(renderModel());
        const QRectF box = p.box.boundingRect();
        // Capitals stand on the base line and reach the font's cap height; the width is the
        // advance less the side bearings.
        const QFontMetricsF fm(p.font);
        // k turns font units into drawing units so that capitals are 10 units high. Doubling it
        // gives pixels, as in the bearing tolerances.
        const double k = 10 / fm.capHeight();
        // ink.bottom() + 1 is the pixel edge under the lowest ink row. It is compared with the
        // box's lowest world y, which is box.top() in QRectF terms.
        EXPECT_NEAR(ink.bottom() + 1, pixelOf(0, box.top()).y(), 1.5) << align;
        EXPECT_NEAR(ink.top(), pixelOf(0, box.top() + fm.capHeight() * k).y(), 1.5) << align;
        // The glyph's ink starts a side bearing inside its advance, so the tolerance grows by that
        // bearing in pixels.
        EXPECT_NEAR(ink.left(), pixelOf(box.left(), 0).x(), 2 + fm.leftBearing(u'H') * k * 2)
            << align;
        EXPECT_NEAR(ink.right() + 1, pixelOf(box.right(), 0).x(),
                    2 + 2 * std::fabs(fm.rightBearing(u'H')) * k)
            << align;
    }
}

TEST_F(RenderFixture, TheEngineMeasuresTextsAsTheyAreDrawn) {
    // Layout rules read the engine's width and box; the renderer must fill exactly that.
    const lcHandle style =
        lcDrwAddTextStyle(drw, QStringLiteral("SERIF"), QStringLiteral("Times New Roman"));
    // Two strings and two fonts. The Times New Roman pass reaches its font only through the text
    // style.
    for (const QString& s :
         {QStringLiteral("AVATAR 12.50"), QStringLiteral("Alignement de 250.00m")}) {
        for (const auto& [font, hStyle] : {std::pair{QStringLiteral("Arial"), lcHandle()},
                                           std::pair{QStringLiteral("Times New Roman"), style}}) {
            const lcHandle text = lcBlockAddText2(model, s, 10, 20, LC_TA_RIGCEN, 2.5, 0.8, 0.3, 0);
            // Only the styled pass sets a style, so the engine must measure an unstyled text as
            // Arial for the first pass to agree.
            if (hStyle) lcPropPutHandle(text, LC_PROP_TEXT_STYLE, hStyle);
            const TextPlacement p =
                PlaceText({s, font, false, false, 10, 20, 2.5, 0.8, 0.3, 0, LC_TA_RIGCEN});
            // The engine's width and extent must equal PlaceText's to 1e-9. box[0] and box[2] are
            // the corners compared with the engine's minimum and maximum.
            EXPECT_NEAR(lcPropGetFloat(text, LC_PROP_TEXT_WIDTH), p.width, 1e-9) << s.toStdString();
            EXPECT_NEAR(lcPropGetFloat(text, LC_PROP_TEXT_XMIN), p.box[0].x(), 1e-9)
                << s.toStdString();
            EXPECT_NEAR(lcPropGetFloat(text, LC_PROP_TEXT_YMIN), p.box[0].y(), 1e-9)
                << s.toStdString();
            EXPECT_NEAR(lcPropGetFloat(text, LC_PROP_TEXT_XMAX), p.box[2].x(), 1e-9)
                << s.toStdString();
            EXPECT_NEAR(lcPropGetFloat(text, LC_PROP_TEXT_YMAX), p.box[2].y(), 1e-9)
                << s.toStdString();
        }
    }
}

TEST_F(RenderFixture, ImagesShowTheirRasterOrTheirFrame) {
    TempDir dir;
    QImage raster(4, 2, QImage::Format_RGB32);
    raster.fill(Qt::red);
    // The last column is blue. Stretched over 80 units, each of the 4 raster columns is 20 units
    // wide: x 30 is red and x 85 is blue.
    for (int y = 0; y < 2; ++y) raster.setPixelColor(3, y, Qt::blue);
    raster.save(dir.path(QStringLiteral("ortho.png")));
    lcBlockAddImageRef(
        model, lcDrwAddImage(drw, QStringLiteral("ortho"), dir.path(QStringLiteral("ortho.png"))),
        10, 60, 90, 90);
    // The second image names a file that was never written.
    lcBlockAddImageRef(
        model, lcDrwAddImage(drw, QStringLiteral("absent"), dir.path(QStringLiteral("none.png"))),
        10, 10, 90, 40);
    const QImage image = renderModel();
    EXPECT_TRUE(colourNear(image, 30, 75, Qt::red));
    EXPECT_TRUE(colourNear(image, 85, 75, Qt::blue));
    EXPECT_TRUE(colourNear(image, 10, 25, Qt::black));  // the frame of the missing image
    EXPECT_TRUE(colourNear(image, 50, 40, Qt::black));
    // Inside the missing image's frame, from 10-90 by 10-40, nothing is drawn.
    EXPECT_TRUE(blank(image, 12, 12, 88, 38));
}

TEST_F(RenderFixture, ConstructionLinesCrossTheWholeView) {
    lcPropPutStr(lcBlockAddXline(model, 50, 50, kPi / 4), LC_PROP_ENT_COLOR, QStringLiteral("1"));
    const QImage image = renderModel();
    // The xline through (50, 50) at π/4 lies on y = x. So points from 0.5 to 99.5 must be red
    // right up to the view edges.
    for (double t : {0.5, 10.0, 90.0, 99.5}) EXPECT_TRUE(colourNear(image, t, t, Qt::red)) << t;
}

TEST_F(RenderFixture, DashesOfConstructionLinesStayInPlaceAsTheViewMoves) {
    // A horizontal xline on y 50 through x 0, with dashes 10 on and 10 off.
    const lcHandle xline = lcBlockAddXline(model, 0, 50, 0);
    lcPropPutHandle(xline, LC_PROP_ENT_LINETYPE,
                    lcDrwAddLineType(drw, QStringLiteral("T"), {}, QStringLiteral("A,10,-10")));
    // For every shift of the world window, dashes stay at 20-30, 40-50 and 60-70, counted from the
    // xline's point. So 25, 45 and 65 are inked, and 35, 55 and 75 fall in gaps.
    for (double shift : {0.0, 7.0, -13.0}) {
        const QRectF world(shift, 0, 100, 100);
        const QTransform t = FitTransform(world, QRectF(0, 0, 200, 200));
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            // RenderBlock paints entities only. The image is filled white beforehand.
            RenderBlock(p, model, t, image.rect(), crisp());
        }
        for (double x : {25.0, 45.0, 65.0})
            EXPECT_EQ(image.pixelColor(t.map(QPointF(x, 50)).toPoint()), QColor(Qt::black))
                << shift << " " << x;
        for (double x : {35.0, 55.0, 75.0})
            EXPECT_EQ(image.pixelColor(t.map(QPointF(x, 50)).toPoint()), QColor(Qt::white))
                << shift << " " << x;
    }
}

TEST_F(RenderFixture, AZoomedViewDrawsWhatAFullWalkDraws) {
    // A grid of red lines, then blue ones over part of it: a view of a small area reads its
    // entities through the spatial index and must keep the drawing order.
    for (int i = 0; i <= 100; i += 2) {
        line(model, 0, i, 100, i, QStringLiteral("1"));
        line(model, i, 0, i, 100, QStringLiteral("1"));
    }
    // Blue lines at x 1, 5, 9 … 97 are added after the red grid, so where they cross red rows they
    // must draw on top.
    for (int i = 1; i < 100; i += 4) line(model, i, 0, i, 100, QStringLiteral("5"));
    lcBlockAddCircle(model, 50, 50, 3);
    // Shows world 45-55 at 20 pixels per unit.
    const QTransform zoom = FitTransform(QRectF(45, 45, 10, 10), QRectF(0, 0, 200, 200));
    QImage full(200, 200, QImage::Format_ARGB32_Premultiplied), part = full;
    full.fill(Qt::white);
    part.fill(Qt::white);
    {
        QPainter p(&full);
        // Shown area larger than the drawing: the whole block is walked.
        RenderBlock(p, model, zoom, QRectF(-10000, -10000, 20200, 20200), crisp());
    }
    {
        QPainter p(&part);
        // Shown area equal to the image, so only entities near the zoomed window are visited.
        RenderBlock(p, model, zoom, QRectF(0, 0, 200, 200), crisp());
    }
    // Pixel-equal images mean the indexed pass found the same entities and drew them in the same
    // order.
    EXPECT_EQ(full, part);
    // x 49 = 1 + 4 × 12 is a blue line, and y 47 is odd, so no red row crosses it there.
    EXPECT_EQ(part.pixelColor(zoom.map(QPointF(49, 47)).toPoint()), QColor(Qt::blue));
}

TEST_F(RenderFixture, APaperLayoutShowsItsSheetOnTheSurround) {
    // A sheet of 400 by 200 units, which ViewArea reports as its rectangle.
    const lcHandle sheet = lcDrwAddViewPaper(drw, QStringLiteral("PROFIL 1"), 400, 200);
    const lcHandle paper = lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK);
    line(paper, 100, 100, 300, 100, QStringLiteral("1"));
    line(model, 0, 0, 400, 200, QStringLiteral("3"));  // the model is not on the sheet
    EXPECT_TRUE(IsPaperLayout(sheet));
    EXPECT_FALSE(IsPaperLayout(modelView()));
    EXPECT_EQ(ViewArea(sheet), QRectF(0, 0, 400, 200));
    // World -20..420 by -20..220 over 440 x 240 pixels is one unit per pixel, leaving a 20-pixel
    // surround band.
    QImage image(440, 240, QImage::Format_ARGB32_Premultiplied);
    RenderOptions o = crisp();
    o.paperSurround = Qt::gray;
    {
        QPainter p(&image);
        RenderView(p, sheet, FitTransform(QRectF(-20, -20, 440, 240), image.rect()), image.rect(),
                   o);
    }
    // Pixel (5, 5) is in the surround band and (30, 30) is on the sheet.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::gray));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
    // Pixel (220, 120) is world (200, 100), on the paper line.
    EXPECT_EQ(image.pixelColor(220, 120), QColor(Qt::red));
    // Pixel (60, 200) is world (40, 20), on the model's green diagonal y = x / 2. White proves the
    // model is absent.
    EXPECT_EQ(image.pixelColor(60, 200), QColor(Qt::white));
}

TEST_F(RenderFixture, ABudgetBoundsReferencesThatMultiplyAndHatchPieces) {
    TempDir dir;
    const ScopedEngineSetting patterns(
        LC_PROP_G_HATCHFILE,
        dir.write(QStringLiteral("hatches.pat"), "*ANSI31,Iron\n45, 0,0, 0,3.175\n"));
    AddNestedBlocks(drw, "N", 4, 8);  // 4,096 lines and 4,681 references once expanded
    const lcHandle hatched = lcDrwAddBlock(drw, "H", 0, 0);
    lcHatchBoundStart(hatched);
    for (const QPointF& p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
        lcHatchBoundPoint(p.x(), p.y());
    lcHatchBoundEndLoop();
    lcHatchBoundEnd();
    ASSERT_NE(lcBlockAddHatch(hatched, QStringLiteral("ANSI31"), 1, 0), nullptr);
    // Renders a whole block under the given maxEntities. RenderBlock returns false when the budget
    // ran out.
    const auto whole = [&](lcHandle block, qint64 budget) {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        RenderOptions options = crisp();
        options.maxEntities = budget;
        return RenderBlock(p, block, worldToImage(), image.rect(), options);
    };
    // 4,096 lines plus 4,681 references make 8,777 items. That fits in 9,000 but not in 8,000, so
    // references count toward the budget as well as lines.
    EXPECT_FALSE(whole(model, 8000));
    EXPECT_TRUE(whole(model, 9000));
    EXPECT_FALSE(whole(hatched, 20));  // about 45 lines 3.175 apart
    // The triangle's hatch lines count one by one, and about 45 fit in 100.
    EXPECT_TRUE(whole(hatched, 100));
}

TEST_F(RenderFixture, AHugeArrayOfCopiesStopsAtTheBudget) {
    const lcHandle empty = lcDrwAddBlock(drw, "VIDE", 0, 0);
    const lcHandle one = lcDrwAddBlock(drw, "TRAIT", 0, 0);
    line(one, 0, 0, 1, 1);
    // The empty block runs first: its copies draw nothing, yet they must still use up the budget.
    for (const lcHandle block : {empty, one}) {
        const lcHandle array = lcBlockAddBlockRef(model, block, 0, 0, 1, 0);
        // 30,000 by 30,000 copies, 0.001 apart, all within the view.
        lcPropPutInt(array, LC_PROP_BLKREF_NCOLS, 30000);
        lcPropPutInt(array, LC_PROP_BLKREF_NROWS, 30000);
        lcPropPutFloat(array, LC_PROP_BLKREF_COLSTEP, 0.001);
        lcPropPutFloat(array, LC_PROP_BLKREF_ROWSTEP, 0.001);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        RenderOptions options = crisp();
        options.maxEntities = 100000;
        // Walking all 900 million copies would outlast the test's time limit.
        EXPECT_FALSE(RenderBlock(p, model, worldToImage(), image.rect(), options));
        // Erasing the array leaves the model empty for the next block's pass.
        lcEntErase(array, true);
    }
}
