// The DXF reader: our own files come back whole, other programs' files are read, hostile
// files are refused with a message and never crash.
#include "platform/cadengine/dxf/DxfGroups.h"
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/dxf/DxfWriter.h"

#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include <QHash>

using namespace dxf;

namespace {

/// The groups of two files that differ (reals compared to 1e-9 relative), as text.
QString GroupDifferences(const QByteArray& a, const QByteArray& b) {
    // Both inputs are split into groups, and b is split only when a splits cleanly. A split
    // failure returns its error text, which differs from the empty string the tests expect, so the
    // test fails.
    std::vector<Group> ga, gb;
    QString error;
    if (!SplitGroups(a, ga, error) || !SplitGroups(b, gb, error)) return error;
    QString diff;
    for (size_t i = 0; i < std::max(ga.size(), gb.size()); ++i) {
        const Group x = i < ga.size() ? ga[i] : Group{-1, "<none>"};
        const Group y = i < gb.size() ? gb[i] : Group{-1, "<none>"};
        bool same = x.code == y.code && x.value == y.value;
        // Only reals of the same code get the tolerance, which is relative to the first value with
        // a floor of 1. For example, 1000 and 1000.0000005 differ by 5e-7, which is within 1e-6,
        // so they match; near zero the bound is 1e-9. A value that does not parse becomes NaN and
        // never matches.
        if (!same && x.code == y.code && IsRealCode(x.code)) {
            const double u = ToReal(x.value).value_or(NAN), v = ToReal(y.value).value_or(NAN);
            same = std::abs(u - v) <= 1e-9 * std::max(1.0, std::abs(u));
        }
        if (!same)
            diff += QStringLiteral("line %1: %2 '%3' <> %4 '%5'\n")
                        .arg(x.line)
                        .arg(x.code)
                        .arg(QString::fromLatin1(x.value.data(), qsizetype(x.value.size())))
                        .arg(y.code)
                        .arg(QString::fromLatin1(y.value.data(), qsizetype(y.value.size())));
        // Stops after five differing groups, since one missing or extra group puts every later
        // pair out of step.
        if (diff.count(u'\n') == 5) break;  // later lines are shifted copies
    }
    return diff;
}

}  // namespace

// Writes the sample, reads it back and writes it again. Comparing the two writings group by group
// shows any value the reader drops or changes, and the report must carry no message.
TEST(DxfReader, ReadsBackEverythingWeWrite) {
    const QByteArray first = WriteDocument(SampleDocument());
    Document read;
    ReadReport report;
    ASSERT_TRUE(ReadDocument(first, read, report)) << report.error.toStdString();
    EXPECT_EQ(report.message(), QString());
    EXPECT_EQ(GroupDifferences(first, WriteDocument(read)), QString());
}

namespace {

/// "Kind count" of a block's entities, kinds in the order of dxf::Geometry.
QString Kinds(const Block& b) {
    // Indexed by the variant index of Entity::geom, so the names must stay in the order of the
    // alternatives of dxf::Geometry. An alternative added past the sixteenth has no name here.
    static const char* names[] = {"Line",      "Point",  "Xline",  "Circle", "Arc",    "Ellipse",
                                  "Polyline",  "Text",   "AttDef", "MText",  "Insert", "Hatch",
                                  "Dimension", "Leader", "Face",   "Image"};
    QMap<size_t, int> counts;
    for (const Entity& e : b.entities) ++counts[e.geom.index()];
    QStringList out;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        out << QStringLiteral("%1 %2").arg(QLatin1String(names[it.key()])).arg(it.value());
    return out.join(QStringLiteral(", "));
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. The failure is
// recorded and the document is returned anyway, so callers check its blocks before use.
Document ReadFixture(const QString& name, ReadReport& report) {
    Document doc;
    EXPECT_TRUE(ReadDocumentFile(QStringLiteral(VOLTRACE_TEST_DATA "/dxf/") + name, doc, report))
        << name.toStdString() << ": " << report.error.toStdString();
    return doc;
}

}  // namespace

// Block 0 holds the model space. Each file's kinds and its report of entities not read are
// compared, and an empty string means nothing was skipped.
TEST(DxfReader, ReadsOtherProgramsFiles) {
    const struct {
        const char* file;
        const char* kinds;
        const char* skipped;
    } cases[] = {
        {"foreign_r2000.dxf",
         "Line 1, Point 1, Circle 1, Arc 1, Ellipse 1, Polyline 3, Text 1, MText 1, Insert 1, "
         "Hatch 2, Dimension 1, Leader 1, Face 2",
         "3 entité(s) du fichier DXF non lue(s) (SPLINE : 2, VIEWPORT : 1)"},
        {"foreign_r12.dxf",
         "Line 1, Point 1, Circle 1, Arc 1, Polyline 2, Text 1, Insert 1, Dimension 1, Face 2", ""},
    };
    for (const auto& c : cases) {
        ReadReport report;
        const Document doc = ReadFixture(QLatin1String(c.file), report);
        // Checked before indexing blocks[0], which a failed read may leave empty.
        ASSERT_FALSE(doc.blocks.isEmpty());
        EXPECT_EQ(Kinds(doc.blocks[0]), QString::fromUtf8(c.kinds)) << c.file;
        EXPECT_EQ(report.message(), QString::fromUtf8(c.skipped)) << c.file;
    }
}

TEST(DxfReader, KeepsWhatOtherProgramsFilesSay) {
    ReadReport report;
    const Document doc = ReadFixture(QStringLiteral("foreign_r2000.dxf"), report);
    ASSERT_EQ(doc.layouts.size(), 2);  // ezdxf's default "Layout1" and ours
    const Layout& sheet = doc.layouts[1];
    EXPECT_EQ(sheet.name, QStringLiteral("Feuille A3"));
    EXPECT_DOUBLE_EQ(sheet.paperW, 420);
    EXPECT_DOUBLE_EQ(sheet.paperH, 297);
    // Maps block names to blocks. The pointers stay valid because doc is const and not changed
    // after this.
    QHash<QString, const Block*> blocks;
    for (const Block& b : doc.blocks) blocks.insert(b.name, &b);
    ASSERT_TRUE(blocks.contains(sheet.block));
    EXPECT_EQ(Kinds(*blocks.value(sheet.block)), QStringLiteral("Line 1"));
    ASSERT_TRUE(blocks.contains(QStringLiteral("PYLONE")));
    EXPECT_EQ(Kinds(*blocks.value(QStringLiteral("PYLONE"))), QStringLiteral("Circle 1, AttDef 1"));

    // Every entity of a kind must match the same values. Kinds with several entities split on a
    // field: is3d for the three polylines, solid for the two hatches.
    for (const Entity& e : doc.blocks[0].entities) {
        if (const auto* t = std::get_if<Text>(&e.geom)) {
            EXPECT_EQ(t->text, QStringLiteral("Pylône n°1"));
            // Angles in the file are degrees, so 45 becomes pi/4 radians.
            EXPECT_NEAR(t->angle, std::numbers::pi / 4, 1e-12);
            EXPECT_EQ(e.common.layer, QStringLiteral("Texte"));
        } else if (const auto* m = std::get_if<MText>(&e.geom)) {
            EXPECT_EQ(m->text, QStringLiteral("Première ligne\nGras et grand"));
        } else if (const auto* i = std::get_if<Insert>(&e.geom)) {
            EXPECT_EQ(i->block, QStringLiteral("PYLONE"));
            EXPECT_NEAR(i->angle, std::numbers::pi / 2, 1e-12);
            ASSERT_EQ(i->attribs.size(), 1);
            EXPECT_EQ(i->attribs[0].tag, QStringLiteral("NUMERO"));
            EXPECT_EQ(i->attribs[0].t.text, QStringLiteral("P7"));
        } else if (const auto* h = std::get_if<Hatch>(&e.geom)) {
            ASSERT_EQ(h->loops.size(), 1);
            EXPECT_EQ(h->loops[0].size(), 4);
            // A bulge is the tangent of a quarter of the arc's angle. A half circle spans 180
            // degrees, giving tan(45°) = 1, while the solid hatch's second edge is straight, with
            // bulge 0.
            EXPECT_NEAR(h->loops[0][1].bulge, h->solid ? 0 : 1, 1e-12);  // the half circle
        } else if (const auto* d = std::get_if<Dimension>(&e.geom)) {
            // A dimension's drawn geometry sits in its own block, which must exist and hold
            // entities.
            ASSERT_TRUE(blocks.contains(d->block));
            EXPECT_FALSE(blocks.value(d->block)->entities.isEmpty());
        } else if (const auto* l = std::get_if<Line>(&e.geom)) {
            EXPECT_EQ(e.common.layer, QStringLiteral("Réseau"));
            EXPECT_EQ(e.common.color, 3);
            EXPECT_DOUBLE_EQ(l->p1.x, 100);
        } else if (const auto* a = std::get_if<Arc>(&e.geom)) {
            // The file's 30 and 120 degrees become pi/6 and 2pi/3.
            EXPECT_NEAR(a->a0, std::numbers::pi / 6, 1e-12);
            EXPECT_NEAR(a->a1, 2 * std::numbers::pi / 3, 1e-12);
        } else if (const auto* p = std::get_if<Polyline>(&e.geom)) {
            if (p->is3d) {
                // The third vertex of the 3D polyline must keep its z of 3.
                EXPECT_DOUBLE_EQ(p->vertices[2].z, 3);
            } else {
                EXPECT_TRUE(p->closed);
            }
        }
    }
}

TEST(DxfReader, DecodesCodePagesAndEscapes) {
    // The same two texts are stored in two encodings and must decode to the same strings. std::get
    // throws if the model holds anything but texts, which fails the test.
    for (const char* file : {"latin1_r2000.dxf", "utf8_r2018.dxf"}) {
        ReadReport report;
        const Document doc = ReadFixture(QLatin1String(file), report);
        QStringList texts;
        for (const Entity& e : doc.blocks[0].entities) texts << std::get<Text>(e.geom).text;
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Pylône à côté de l'église — 12 €"),
                                      QStringLiteral("Δ = 3 Ω")}))
            << file;
        EXPECT_EQ(doc.blocks[0].entities[0].common.layer, QStringLiteral("Élévation")) << file;
    }
}

namespace {

/// A file with an ENTITIES section holding the groups given ("code\nvalue\n" pairs).
QByteArray EntitiesFile(const QByteArray& groups) {
    // The file has no header or tables, so the reader must accept a bare ENTITIES section and put
    // its entities in blocks[0].
    return "0\nSECTION\n2\nENTITIES\n" + groups + "0\nENDSEC\n0\nEOF\n";
}

}  // namespace

// Each input must fail with an error containing its fragment, and the document passed in must keep
// what it held.
TEST(DxfReader, RefusesBrokenFilesWithOneMessage) {
    const QByteArray sample = WriteDocument(SampleDocument());
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {sample.left(sample.size() / 2), "Fichier DXF tronqué"},
        {sample.left(sample.lastIndexOf("EOF")), "Fichier DXF tronqué"},
        {QByteArray(sample).replace("AcDbPolyline\n 90\n", "AcDbPolyline\nxx\n"),
         "code de groupe invalide"},
        {"AutoCAD Binary DXF\r\n\x1a", "DXF binaires"},
        {"", "vide"},
        {"0\nEOF\n", "aucune section"},
        {"999\nonly a comment\n", "tronqué"},
    };
    for (const auto& c : cases) {
        Document doc;
        // A marker is set before the read and checked after it, to show that a failed read leaves
        // the target untouched.
        doc.own.insert(QStringLiteral("KEEP"), QStringLiteral("1"));
        ReadReport report;
        EXPECT_FALSE(ReadDocument(c.bytes, doc, report)) << c.error;
        EXPECT_TRUE(report.error.contains(QString::fromUtf8(c.error)))
            << report.error.toStdString();
        EXPECT_EQ(doc.own.value(QStringLiteral("KEEP")), QStringLiteral("1"));  // left as it was
    }
}

// Every record here must still read without failing. Their huge or negative counts, unreadable
// reals, unknown types, orphan vertices and very long strings must each give the kinds listed.
TEST(DxfReader, SurvivesHostileRecords) {
    const struct {
        QByteArray groups;
        const char* kinds;
        const char* skipped;
    } cases[] = {
        {"0\nLWPOLYLINE\n90\n2000000000\n10\n1\n20\n2\n10\n3\n20\n4\n", "Polyline 1", ""},
        {"0\nLWPOLYLINE\n42\n5\n40\n1\n20\n1\n90\n-7\n10\n1\n20\n2\n", "Polyline 1", ""},
        {"0\nLWPOLYLINE\n90\n3\n", "", ""},
        {"0\nLEADER\n76\n999999999\n10\n1\n20\n1\n10\n2\n20\n2\n", "Leader 1", ""},
        {"0\nHATCH\n2\nSOLID\n70\n1\n91\n2147483647\n92\n2\n72\n0\n73\n1\n93\n2147483647\n10\n0\n20"
         "\n0\n"
         "10\n1\n20\n0\n10\n1\n20\n1\n",
         "Hatch 1", ""},
        {"0\nHATCH\n91\n1\n92\n0\n93\n99999\n72\n4\n94\n3\n95\n99999\n96\n99999\n", "",
         "HATCH (sans contour) : 1"},
        {"0\nLINE\n10\n1e300\n20\n0\n11\n1\n21\n1\n", "", "LINE (illisible) : 1"},
        {"0\nLINE\n10\nnan\n20\n0\n", "", "LINE (illisible) : 1"},
        {"0\nCIRCLE\n10\n0\n20\n0\n40\ninf\n", "", "CIRCLE (illisible) : 1"},
        {"0\nLINE\n62\nrouge\n", "", "LINE (illisible) : 1"},
        {"0\nLINE\n10\n+-1\n", "", "LINE (illisible) : 1"},
        {"0\nFOOBAR\n10\n1\n0\nFOOBAR\n0\nLINE\n", "Line 1", "FOOBAR : 2"},
        {"0\nATTRIB\n2\nTAG\n1\nv\n0\nVERTEX\n10\n1\n20\n1\n0\nSEQEND\n", "", ""},
        {"0\nPOLYLINE\n70\n64\n0\nVERTEX\n10\n1\n0\nSEQEND\n0\nLINE\n", "Line 1",
         "POLYLINE (maillage) : 1"},
        {"0\nTEXT\n1\n" + QByteArray(100000, 'x') + "\n", "Text 1", ""},
        {"0\nMTEXT\n3\n" + QByteArray(5000, 'y') + "\n1\n\\P\\P\\H\n", "MText 1", ""},
        {"0\nINSERT\n2\n\n41\n0\n", "", ""},
        {"0\nENDBLK\n0\nBLOCK\n2\nA\n0\nLINE\n", "", ""},
        {"0\nDIMENSION\n70\n-1\n", "Dimension 1", ""},
        {"0\nIMAGE\n340\nFFFF\n", "Image 1", ""},
    };
    for (const auto& c : cases) {
        Document doc;
        ReadReport report;
        ASSERT_TRUE(ReadDocument(EntitiesFile(c.groups), doc, report))
            << report.error.toStdString();
        // Only the first 60 bytes of the record are printed on failure, which keeps the message
        // short for the very long records.
        EXPECT_EQ(Kinds(doc.blocks[0]), QLatin1String(c.kinds)) << c.groups.left(60).toStdString();
        // contains("") is true for any text, so cases with an empty skipped string do not check
        // the message.
        EXPECT_TRUE(report.message().contains(QString::fromUtf8(c.skipped)))
            << report.message().toStdString();
    }
}

// Each case reads one entity and takes one field as a double. The LINE case gives code 10 twice
// and expects the later value, 2. The others expect defaults, such as a text height of 2.5 and a
// full ellipse ending at 2pi.
TEST(DxfReader, GroupsLeftOutTakeTheirDefaultsAndARepeatedGroupItsLastValue) {
    // std::get throws if the entity is of another kind, which fails the case.
    const auto text = [](const Entity& e) { return std::get<Text>(e.geom); };
    const auto mtext = [](const Entity& e) { return std::get<MText>(e.geom); };
    const auto insert = [](const Entity& e) { return std::get<Insert>(e.geom); };
    const auto ellipse = [](const Entity& e) { return std::get<Ellipse>(e.geom); };
    const struct {
        QByteArray groups;
        std::function<double(const Entity&)> field;
        double expected;
    } cases[] = {
        {"0\nTEXT\n1\nA\n", [&](const Entity& e) { return text(e).height; }, 2.5},
        {"0\nTEXT\n1\nA\n10\n3\n", [&](const Entity& e) { return text(e).align.x; }, 3},
        {"0\nTEXT\n1\nA\n50\n90\n", [&](const Entity& e) { return text(e).angle; },
         std::numbers::pi / 2},
        {"0\nMTEXT\n1\nA\n", [&](const Entity& e) { return mtext(e).height; }, 2.5},
        {"0\nMTEXT\n1\nA\n", [&](const Entity& e) { return double(mtext(e).attach); }, 1},
        {"0\nINSERT\n2\nB\n", [&](const Entity& e) { return insert(e).sy; }, 1},
        {"0\nINSERT\n2\nB\n", [&](const Entity& e) { return double(insert(e).cols); }, 1},
        {"0\nELLIPSE\n", [&](const Entity& e) { return ellipse(e).ratio; }, 1},
        {"0\nELLIPSE\n", [&](const Entity& e) { return ellipse(e).t1; }, 2 * std::numbers::pi},
        {"0\nLINE\n10\n1\n10\n2\n", [](const Entity& e) { return std::get<Line>(e.geom).p0.x; }, 2},
        {"0\nLEADER\n71\n0\n10\n1\n20\n2\n",
         [](const Entity& e) { return double(std::get<Leader>(e.geom).arrow); }, 0},
    };
    for (const auto& c : cases) {
        Document doc;
        ReadReport report;
        ASSERT_TRUE(ReadDocument(EntitiesFile(c.groups), doc, report));
        // Exactly one entity must be read, so the field is never taken from a wrong or missing
        // entity.
        ASSERT_EQ(doc.blocks[0].entities.size(), 1) << c.groups.toStdString();
        EXPECT_DOUBLE_EQ(c.field(doc.blocks[0].entities[0]), c.expected) << c.groups.toStdString();
    }
}
