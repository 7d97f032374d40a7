// The DXF reader: our own files come back whole, other programs' files are read, hostile
// files are refused with a message and never crash.
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/dxf/DxfGroups.h"
#include "platform/cadengine/dxf/DxfWriter.h"

#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QHash>

using namespace dxf;

namespace {

/// The groups of two files that differ (reals compared to 1e-9 relative), as text.
QString GroupDifferences(const QByteArray& a, const QByteArray& b) {
    std::vector<Group> ga, gb;
    QString error;
    if (!SplitGroups(a, ga, error) || !SplitGroups(b, gb, error)) return error;
    QString diff;
    for (size_t i = 0; i < std::max(ga.size(), gb.size()); ++i) {
        const Group x = i < ga.size() ? ga[i] : Group{-1, "<none>"};
        const Group y = i < gb.size() ? gb[i] : Group{-1, "<none>"};
        bool same = x.code == y.code && x.value == y.value;
        if (!same && x.code == y.code && IsRealCode(x.code)) {
            const double u = ToReal(x.value).value_or(NAN), v = ToReal(y.value).value_or(NAN);
            same = std::abs(u - v) <= 1e-9 * std::max(1.0, std::abs(u));
        }
        if (!same)
            diff += QStringLiteral("line %1: %2 '%3' <> %4 '%5'\n").arg(x.line).arg(x.code)
                        .arg(QString::fromLatin1(x.value.data(), qsizetype(x.value.size())))
                        .arg(y.code).arg(QString::fromLatin1(y.value.data(), qsizetype(y.value.size())));
        if (diff.count(u'\n') == 5) break;  // later lines are shifted copies
    }
    return diff;
}

}  // namespace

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
    static const char* names[] = {"Line", "Point", "Xline", "Circle", "Arc", "Ellipse", "Polyline",
                                  "Text", "AttDef", "MText", "Insert", "Hatch", "Dimension",
                                  "Leader", "Face", "Image"};
    QMap<size_t, int> counts;
    for (const Entity& e : b.entities) ++counts[e.geom.index()];
    QStringList out;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        out << QStringLiteral("%1 %2").arg(QLatin1String(names[it.key()])).arg(it.value());
    return out.join(QStringLiteral(", "));
}

Document ReadFixture(const QString& name, ReadReport& report) {
    Document doc;
    EXPECT_TRUE(ReadDocumentFile(QStringLiteral(VOLTRACE_TEST_DATA "/dxf/") + name, doc, report))
        << name.toStdString() << ": " << report.error.toStdString();
    return doc;
}

}  // namespace

TEST(DxfReader, ReadsOtherProgramsFiles) {
    const struct { const char* file; const char* kinds; const char* skipped; } cases[] = {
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
    QHash<QString, const Block*> blocks;
    for (const Block& b : doc.blocks) blocks.insert(b.name, &b);
    ASSERT_TRUE(blocks.contains(sheet.block));
    EXPECT_EQ(Kinds(*blocks.value(sheet.block)), QStringLiteral("Line 1"));
    ASSERT_TRUE(blocks.contains(QStringLiteral("PYLONE")));
    EXPECT_EQ(Kinds(*blocks.value(QStringLiteral("PYLONE"))), QStringLiteral("Circle 1, AttDef 1"));

    for (const Entity& e : doc.blocks[0].entities) {
        if (const auto* t = std::get_if<Text>(&e.geom)) {
            EXPECT_EQ(t->text, QStringLiteral("Pylône n°1"));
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
            EXPECT_NEAR(h->loops[0][1].bulge, h->solid ? 0 : 1, 1e-12);  // the half circle
        } else if (const auto* d = std::get_if<Dimension>(&e.geom)) {
            ASSERT_TRUE(blocks.contains(d->block));
            EXPECT_FALSE(blocks.value(d->block)->entities.isEmpty());
        } else if (const auto* l = std::get_if<Line>(&e.geom)) {
            EXPECT_EQ(e.common.layer, QStringLiteral("Réseau"));
            EXPECT_EQ(e.common.color, 3);
            EXPECT_DOUBLE_EQ(l->p1.x, 100);
        } else if (const auto* a = std::get_if<Arc>(&e.geom)) {
            EXPECT_NEAR(a->a0, std::numbers::pi / 6, 1e-12);
            EXPECT_NEAR(a->a1, 2 * std::numbers::pi / 3, 1e-12);
        } else if (const auto* p = std::get_if<Polyline>(&e.geom)) {
            if (p->is3d) {
                EXPECT_DOUBLE_EQ(p->vertices[2].z, 3);
            } else {
                EXPECT_TRUE(p->closed);
            }
        }
    }
}

TEST(DxfReader, DecodesCodePagesAndEscapes) {
    for (const char* file : {"latin1_r2000.dxf", "utf8_r2018.dxf"}) {
        ReadReport report;
        const Document doc = ReadFixture(QLatin1String(file), report);
        QStringList texts;
        for (const Entity& e : doc.blocks[0].entities) texts << std::get<Text>(e.geom).text;
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Pylône à côté de l'église — 12 €"),
                                      QStringLiteral("Δ = 3 Ω")})) << file;
        EXPECT_EQ(doc.blocks[0].entities[0].common.layer, QStringLiteral("Élévation")) << file;
    }
}
