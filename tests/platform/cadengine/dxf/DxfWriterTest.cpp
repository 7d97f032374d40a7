// The DXF writer: every file it writes passes ezdxf's audit and says what it holds.
#include "platform/cadengine/dxf/DxfWriter.h"

#include "EzdxfAudit.h"
#include "SampleDocument.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(DxfWriter, EveryEntityTypePassesEzdxfAudit) {
    TempDir dir;
    QStringList files;
    const dxf::Document full = SampleDocument();
    files << dir.write(QStringLiteral("all.dxf"), dxf::WriteDocument(full));
    // One file per entity of the model space, each with the tables and blocks it needs.
    for (qsizetype i = 0; i < full.blocks[0].entities.size(); ++i) {
        dxf::Document one = full;
        one.blocks[0].entities = {full.blocks[0].entities[i]};
        files << dir.write(QStringLiteral("entity%1.dxf").arg(i), dxf::WriteDocument(one));
    }
    files << dir.write(QStringLiteral("empty.dxf"), dxf::WriteDocument(dxf::Document{}));
    EXPECT_EQ(EzdxfAuditErrors(files), QString());
}

TEST(DxfWriter, WritesAnsiCodePageAndEscapesTheRest) {
    const QByteArray bytes = dxf::WriteDocument(SampleDocument());
    EXPECT_TRUE(bytes.contains("$DWGCODEPAGE\n  3\nANSI_1252\n"));
    EXPECT_TRUE(
        bytes.contains("Pyl\xF4ne n\xB0"
                       "3 \x97 ligne \x8C \x80 \\U+0394"));
    EXPECT_FALSE(bytes.contains("\xC3\xB4"));  // no UTF-8
}

TEST(DxfWriter, FailedWriteKeepsThePreviousFile) {
    TempDir dir;
    const QString path = dir.write(QStringLiteral("old.dxf"), "old");
    QString error;
    EXPECT_FALSE(dxf::WriteDocumentFile(SampleDocument(), dir.path(QStringLiteral("missing/x.dxf")),
                                        &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read(QStringLiteral("old.dxf")), QByteArray("old"));
    EXPECT_TRUE(dxf::WriteDocumentFile(SampleDocument(), path, &error));
}
