// The DXF reader: our own files come back whole, other programs' files are read, hostile
// files are refused with a message and never crash.
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/dxf/DxfGroups.h"
#include "platform/cadengine/dxf/DxfWriter.h"

#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <cmath>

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
