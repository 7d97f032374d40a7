// The points over the drawing without windows: painting on an image (crosses, labels, what
// is left out), the point dialog's edits and the point window's table.
#include "TopoFixture.h"
#include "platform/cadengine/lcApi.h"
#include "topo/Ctopo.h"
#include "topo/PointDisplaySettings.h"
#include "topo/PointEdit.h"
#include "topo/PointPainting.h"
#include "topo/PointPrintList.h"
#include "topo/PointTableModel.h"

#include <QImage>
#include <QPainter>

namespace {

// Colours are integers with red in the low byte, so 255 * 65536 = 0xFF0000 sets only the third
// byte, which these tests paint as blue.
constexpr int kRed = 255;           // RGB integer of pure red
constexpr int kBlue = 255 * 65536;  // pure blue

/// The image of the store's points, painted with one drawing unit per pixel and the drawing
/// origin at pixel (0, 200), Y upwards.
QImage Painted(const cTopo& store, const PointDisplay& display, int* painted = nullptr) {
    // The white background means every non-white pixel that Count or InkRight finds was drawn by
    // PaintPoints.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Flips Y and shifts it by 200, so drawing point (x, y) lands on pixel (x, 200 - y): (50, 150)
    // is painted at (50, 50).
    const QTransform toWindow(1, 0, 0, -1, 0, 200);
    // PaintPoints returns how many points it placed, and that count is handed back through painted
    // when the caller asks for it.
    const int n = PaintPoints(store, display, painter, image.rect(), toWindow);
    if (painted) *painted = n;
    return image;
}

/// Pixels of colour inside the rectangle.
int Count(const QImage& image, const QRect& rect, QColor colour) {
    int n = 0;
    // Both edges are included, since QRect's right() and bottom() are inclusive. Only an exact
    // colour match counts.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

/// Rightmost column of a non-white pixel inside the rectangle, -1 when none.
int InkRight(const QImage& image, const QRect& rect) {
    int right = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != Qt::white) right = std::max(right, x);
    return right;
}

// Red crosses and blue labels let each check tell a cross from a label by colour alone.
PointDisplay RedCrosses() {
    PointDisplay display;
    display.pointColour = kRed;
    // Every label style turns blue, whether or not that label is shown.
    for (PointLabelStyle& style : display.labels) style.colour = kBlue;
    return display;
}

}  // namespace

using PointView = TopoTest;

// Only point 1 is painted. Point 2 has code 12, which is made invisible; its code is written with
// blanks around it. Point 3 maps to pixel (500, 150), outside the 200-pixel image. Point 4 maps to
// (50.2, 50.1), the same pixel as point 1.
TEST_F(PointView, CrossesOfVisiblePointsInViewOnly) {
    // Gives code table 1 a code 12, which is hidden below.
    writeCodes(1, "No,Code,Commentaires\r\n,12,AR,Arbre\r\n");
    cTopo store;
    store.AddPointFromFields("1", "", "", "", "", 50, 150, 0);      // pixel (50, 50)
    store.AddPointFromFields("2", " 12 ", "", "", "", 150, 50, 0);  // pixel (150, 150)
    store.AddPointFromFields("3", "", "", "", "", 500, 50, 0);      // out of view
    store.AddPointFromFields("4", "", "", "", "", 50.2, 149.9, 0);  // on the pixel of 1
    store.Codes(1).FindCode("12")->SetVisible(false);
    PointDisplay display = RedCrosses();
    display.showLabel[kLabelNumber] = false;
    int painted = 0;
    const QImage image = Painted(store, display, &painted);
    EXPECT_EQ(painted, 1);
    // An 11-pixel cross of the point colour, each arm 5 pixels long.
    EXPECT_EQ(Count(image, QRect(45, 50, 11, 1), Qt::red), 11);
    EXPECT_EQ(Count(image, QRect(50, 45, 1, 11), Qt::red), 11);
    // A 13 by 13 square around the centre holds only the two arms: 11 + 11 pixels, with the shared
    // centre counted once, gives 21.
    EXPECT_EQ(Count(image, QRect(44, 44, 13, 13), Qt::red), 21);
    // The point hidden by its code is not painted.
    EXPECT_EQ(Count(image, QRect(140, 140, 21, 21), Qt::red), 0);

    store.Codes(1).FindCode("12")->SetVisible(true);
    // With crosses off nothing red is drawn, yet the count is 2. Points 1 and 2 are still placed
    // now that code 12 is visible, while 3 stays out of view and 4 still shares the pixel of 1.
    display.showPoints = false;
    EXPECT_EQ(Count(Painted(store, display, &painted), image.rect(), Qt::red), 0);
    EXPECT_EQ(painted, 2);
}

// P1 is at pixel (100, 100), so its cross covers columns and rows 95 to 105. Each check reads one
// label zone around that cross.
TEST_F(PointView, LabelsSitAroundTheCross) {
    cTopo store;
    store.AddPointFromFields("P1", "AB", "", "", "", 100, 100, 312.456);  // pixel (100, 100)
    store.AddPointFromFields("P2", "", "", "", "", 100, 40, 9999.999);    // pixel (100, 160)
    PointDisplay display = RedCrosses();
    // Defaults: crosses and numbers, below right of the cross.
    QImage image = Painted(store, display);
    // The number label is expected below right of P1, from column 103 and row 101, clear of both
    // cross arms.
    EXPECT_GT(Count(image, QRect(103, 101, 40, 16), QColor(Qt::blue)), 0);
    // The rectangle ends at column 93, left of the cross arm that starts at 95, so any ink found
    // there would be a label.
    EXPECT_EQ(InkRight(image, QRect(0, 85, 94, 30)), -1);                  // no code at the left
    // Rows 80 to 95 right of the cross stay free of blue, since altitude labels are off by
    // default.
    EXPECT_EQ(Count(image, QRect(103, 80, 60, 16), QColor(Qt::blue)), 0);  // no altitude

    display.showLabel[kLabelNumber] = false;
    display.showLabel[kLabelAltitude] = true;
    display.showLabel[kLabelCode1] = true;
    image = Painted(store, display);
    // With numbers off, blue above right of P1, in rows 85 to 99 and clear of the arm on row 100,
    // can only be its altitude.
    EXPECT_GT(Count(image, QRect(103, 85, 60, 15), QColor(Qt::blue)), 0);   // 312.46 above right
    // P2 sits at pixel (100, 160). The test expects no blue in its above-right zone, although
    // altitude labels are now on.
    EXPECT_EQ(Count(image, QRect(103, 145, 60, 15), QColor(Qt::blue)), 0);  // P2: no altitude
    // Code 1 ends 2 pixels left of the cross, on its level.
    const int right = InkRight(image, QRect(0, 93, 95, 16));
    EXPECT_GE(right, 90);
    EXPECT_LE(right, 98);
}

TEST_F(PointView, DialogFieldsEditAndCreatePointsThroughTheIndexes) {
    cTopo store;
    gPoint* p = store.AddPointFromFields("A", "", "", "", "", 10, 10, 1);
    store.AddPointFromFields("CAL.7", "", "", "", "", 20, 20, 1);
    store.AddPointFromFields("CAL.x", "", "", "", "", 30, 30, 1);
    // CAL.x has no trailing digits, and the proposal is expected to be CAL.8, one past the 7 of
    // CAL.7.
    EXPECT_EQ(ProposedNumber(store), "CAL.8");

    // ApplyPointFields returns an empty string on success and otherwise the message to show,
    // leaving the point as it was.
    PointFields fields = FieldsOfPoint(store, *p);
    fields.number = "  ";
    // A number made only of blanks counts as no number.
    EXPECT_EQ(ApplyPointFields(store, p, fields), "Donnez un No a ce point");
    fields.number = "CAL.7";
    EXPECT_EQ(ApplyPointFields(store, p, fields), "Ce Numero existe déjà");
    // A null point means creating a new one, and the duplicate check applies to creation too.
    EXPECT_EQ(ApplyPointFields(store, nullptr, fields), "Ce Numero existe déjà");

    // The number is trimmed, and the point is renamed rather than copied, so the old name A no
    // longer resolves.
    fields.number = " B ";
    fields.x = 55;
    // codes[1] is the second code and is stored in field 3. Only the part before " - " is kept, so
    // "CL - Clôture" is stored as CL.
    fields.codes[1] = "CL - Clôture";
    fields.comment = "borne";
    EXPECT_EQ(ApplyPointFields(store, p, fields), "");
    EXPECT_EQ(store.FindByName("B"), p);
    EXPECT_EQ(store.FindByName("A"), nullptr);
    // The point is found at its new X through Nearest, so the move reached the store's search and
    // not only the point.
    EXPECT_EQ(store.Nearest(55, 10, 0.1), p);
    EXPECT_EQ(p->Field(3), "CL");
    EXPECT_EQ(p->Field(5), "borne");

    fields.number = "C";
    // Creating from the same fields with a new number adds a fourth point, which takes X 55 from
    // them.
    EXPECT_EQ(ApplyPointFields(store, nullptr, fields), "");
    EXPECT_EQ(store.Count(), 4);
    EXPECT_EQ(store.FindByName("C")->X(), 55);
}

TEST_F(PointView, TableEditsReachTheStoreAndRefuseBadValues) {
    cTopo store;
    store.AddPointFromFields("1", "", "", "", "", 10, 20, 30);
    store.AddPointFromFields("2", "", "", "", "", 40, 50, 60);
    PointTableModel model;
    QStringList statuses;
    QObject::connect(&model, &PointTableModel::status,
                     [&statuses](const QString& s) { statuses << s; });
    model.SetStore(&store);
    // Two points give three rows, because the last row is empty and waits for a new point.
    ASSERT_EQ(model.rowCount(), 3);
    // Coordinates are shown with three decimals.
    EXPECT_EQ(model.index(0, PointTableModel::ColX).data().toString(), "10.000");

    // Taking the other point's number is refused, and the reason arrives through the status
    // signal.
    EXPECT_FALSE(model.setData(model.index(0, PointTableModel::ColNo), "2"));
    EXPECT_EQ(statuses.last(), "Numero existant");
    EXPECT_TRUE(model.setData(model.index(0, PointTableModel::ColNo), "P1"));
    EXPECT_EQ(store.FindByName("P1"), store.At(0));
    EXPECT_FALSE(model.setData(model.index(0, PointTableModel::ColX), "0"));
    EXPECT_EQ(statuses.last(), "Coordonnées nulles à la ligne 1");
    EXPECT_FALSE(model.setData(model.index(0, PointTableModel::ColX), "12a"));
    EXPECT_EQ(statuses.last(), "Entrez une valeur numérique !");
    // Neither refused value reached the store, so X is still 10.
    EXPECT_EQ(store.At(0)->X(), 10);
    // A decimal comma as French users type it.
    EXPECT_TRUE(model.setData(model.index(0, PointTableModel::ColX), "1234,5"));
    EXPECT_EQ(model.index(0, PointTableModel::ColX).data().toString(), "1234.500");
    // Nearest with a zero distance still finds the point, which shows the new X reached the store
    // exactly.
    EXPECT_EQ(store.Nearest(1234.5, 20, 0), store.At(0));
    EXPECT_TRUE(model.setData(model.index(1, PointTableModel::ColZ), "61.25"));
    EXPECT_EQ(store.At(1)->Z, 61.25);
    // The Code2 column writes field 3, the same field the dialog's second code uses.
    EXPECT_TRUE(model.setData(model.index(1, PointTableModel::ColCode2), "CL"));
    EXPECT_EQ(store.At(1)->Field(3), "CL");

    // The new row: refused while its coordinates or number are missing, then added.
    const int fresh = 2;
    // Number 1 is free again because the first point was renamed P1. The fresh row is row index 2.
    model.setData(model.index(fresh, PointTableModel::ColNo), "1");
    model.setData(model.index(fresh, PointTableModel::ColX), "5");
    PointTableModel::Refusal refusal = model.CommitNewRow();
    EXPECT_EQ(refusal.column, PointTableModel::ColY);
    EXPECT_EQ(refusal.text, "Coordonnées nulles à la ligne 3");
    model.setData(model.index(fresh, PointTableModel::ColY), "6");
    // P1 is taken, so this edit is refused and the row keeps its earlier number.
    model.setData(model.index(fresh, PointTableModel::ColNo), "P1");
    EXPECT_EQ(statuses.last(), "Numero existant");
    // A blank number is accepted into the row but refused when the row is committed.
    model.setData(model.index(fresh, PointTableModel::ColNo), " ");
    EXPECT_EQ(model.CommitNewRow().text, "Pas de Numero !");
    model.setData(model.index(fresh, PointTableModel::ColNo), "N");
    model.setData(model.index(fresh, PointTableModel::ColExtra), "plus");
    // Column -1 means the row was committed. The store grows to three points, the extra column
    // lands in field 6, and a new empty row appears at index 3.
    EXPECT_EQ(model.CommitNewRow().column, -1);
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.FindByName("N")->Field(6), "plus");
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(3, PointTableModel::ColNo).data().toString(), "");

    // Removing a row removes its point from the store as well.
    EXPECT_TRUE(model.RemovePointRow(0));
    EXPECT_EQ(store.FindByName("P1"), nullptr);
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(PointView, ColoursOfTheBackgroundTakeTheForeground) {
    PointDisplay display = RedCrosses();
    display.labels[kLabelCode2].colour = 0xFFFFFF;
    display.pointColour = 0xFFFFFF;
    // Arguments are the display, the background and the foreground. Every colour equal to the
    // background becomes the foreground; the others, such as the blue number label, are kept.
    const PointDisplay shown = Contrasted(display, 0xFFFFFF, 0);
    EXPECT_EQ(shown.pointColour, 0);
    EXPECT_EQ(shown.labels[kLabelCode2].colour, 0);
    EXPECT_EQ(shown.labels[kLabelNumber].colour, kBlue);
}

TEST_F(PointView, PrintListTitlesThenOneRowPerPoint) {
    cTopo store;
    store.AddPointFromFields("1", "12", "", "", "arbre", 10, 20, 30);
    PointTableModel model;
    model.SetStore(&store);
    // The folder, the line text and the file path go into the heading rows.
    const PointPrintList list = BuildPointPrintList(model, "D42", "Ligne", "/x/a.PTS");
    // Six fixed heading rows, the title row among them, then one row for the single point.
    ASSERT_EQ(list.rows.size(), 7);
    EXPECT_EQ(list.fixedRows, 6);
    EXPECT_EQ(list.rows[0], QStringList{"LISTE DES POINTS TOPOGRAPHIQUES"});
    EXPECT_EQ(list.rows[1], QStringList{"DOSSIER : D42"});
    EXPECT_EQ(list.rows[2], QStringList{"Ligne"});
    EXPECT_EQ(list.rows[4], QStringList{"/x/a.PTS"});
    EXPECT_TRUE(list.IsMerged(3));
    EXPECT_EQ(list.rows[list.TitleRow()].value(0), "   No");
    // Nine columns: number, X, Y, Z, three codes, comment and extra, matching the point row below.
    EXPECT_EQ(list.rows[list.TitleRow()].size(), 9);
    // Coordinates use three decimals, and the code and comment given to the point sit in their own
    // columns.
    EXPECT_EQ(list.rows[6],
              (QStringList{"1", "10.000", "20.000", "30.000", "12", "", "", "arbre", ""}));
}

TEST_F(PointView, DisplaySettingsComeFromTheSettingsFileOrTheirDefaults) {
    PointDisplay display;
    // No settings file is written yet, so every value comes from its default.
    ReadPointDisplay(display);
    EXPECT_EQ(display.pointLayer, "PT-");
    EXPECT_EQ(display.pointColour, 0xFFFFFF);  // palette entry 7
    EXPECT_EQ(display.labels[kLabelNumber].colour, lcColorGetPalette(5));
    EXPECT_EQ(display.labels[kLabelCode3].layer, "PT-CODE3");
    EXPECT_EQ(display.altitudeDecimals, 2);

    // [MAT] sets the number label's height and pixel height. [CODE1] and [CODE2] set the code
    // heights, [ALT] the altitude decimals, and [PBLOC] the block name and its altitude tag.
    dir.write("Tarvenis.ini",
              "[POINT]\r\nLayer=TOPO\r\nCouleur=255\r\n[MAT]\r\nHauteur=2.5\r\nHautPix=12\r\n"
              "[CODE1]\r\nHauteur=1.5\r\n[CODE2]\r\nHauteur=3\r\n[ALT]\r\nNbDec=0\r\n"
              "[PBLOC]\r\nNom=BLOC\r\nATTz=Z\r\n");
    // Set before reading, to show that ReadPointDisplay leaves the show switches untouched.
    display.showLabel[kLabelAltitude] = true;
    ReadPointDisplay(display);
    EXPECT_EQ(display.pointLayer, "TOPO");
    // Label layers follow the point layer: TOPO gives TOPOALT here, just as PT- gave PT-CODE3 by
    // default.
    EXPECT_EQ(display.labels[kLabelAltitude].layer, "TOPOALT");
    EXPECT_EQ(display.pointColour, 255);
    EXPECT_EQ(display.labels[kLabelNumber].height, 2.5);
    EXPECT_EQ(display.labels[kLabelNumber].pixelHeight, 12);
    EXPECT_EQ(display.labels[kLabelCode1].height, 1);  // whole numbers only
    EXPECT_EQ(display.labels[kLabelCode2].height, 3);
    EXPECT_EQ(display.altitudeDecimals, 0);
    EXPECT_EQ(display.blockName, "BLOC");
    EXPECT_EQ(display.tags[kLabelAltitude], "Z");
    EXPECT_TRUE(display.showLabel[kLabelAltitude]);  // switches stay as they were
}

// Each group written by the points bar reads back as written, and leaves the other group alone.
TEST_F(PointView, DisplayGroupsWrittenReadBackAlone) {
    // Defaults read while no settings file exists serve as the baseline for groups that are not
    // written.
    PointDisplay defaults;
    ReadPointDisplay(defaults);
    PointDisplay changed = defaults;
    changed.pointColour = 0x102030;
    changed.altitudeDecimals = 4;
    for (int i = 0; i < kLabelCount; ++i) {
        // Each label gets its own values: 0x010101 * (i + 1) gives 0x010101, 0x020202 and so on,
        // and pixel heights run 20, 21 and up.
        changed.labels[i].colour = 0x010101 * (i + 1);
        changed.labels[i].pixelHeight = 20 + i;
    }
    // colours gathers the colours group and heights the heights group, each starting with its
    // point-level value.
    const auto colours = [](const PointDisplay& d) {
        QList<int> all{d.pointColour};
        for (const PointLabelStyle& label : d.labels) all << label.colour;
        return all;
    };
    const auto heights = [](const PointDisplay& d) {
        QList<int> all{d.altitudeDecimals};
        for (const PointLabelStyle& label : d.labels) all << label.pixelHeight;
        return all;
    };

    PointDisplay read;
    // Only the heights group is written, so the colours read back are still the defaults.
    WritePointDisplay(changed, PointSettingsGroup::kHeights);
    ReadPointDisplay(read);
    EXPECT_EQ(heights(read), heights(changed));
    EXPECT_EQ(colours(read), colours(defaults));

    // Writing the colours group then brings back the changed colours, while the point's pixel
    // height still reads as its default.
    WritePointDisplay(changed, PointSettingsGroup::kColours);
    ReadPointDisplay(read);
    EXPECT_EQ(colours(read), colours(changed));
    EXPECT_EQ(read.pointPixelHeight, defaults.pointPixelHeight);
}
