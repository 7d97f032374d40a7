// The correspondence file and the code files written from the table. The file holds the
// whole grid, fixed cells included: one line per grid row, its 17 cells separated by ";",
// a cell holding ";" or a double quote being quoted (quotes doubled).
#include "Correspondance.h"

#include "app/AppContext.h"
#include "app/QuotedFields.h"
#include "app/TextFile.h"
#include "app/Tools.h"
#include "topo/Ccode.h"
#include "topo/CodeFile.h"

#include <QFileInfo>

namespace {
constexpr QChar kSeparator = u';';
/// Lines of a damaged file told by name before the rest is only counted.
constexpr int kToldLines = 10;

/// The French account of what did not fit the grid in a file.
class LoadReport {
public:
    void badFieldCount(int line, qsizetype fields) {
        if (++m_bad <= kToldLines)
            m_text += QStringLiteral("\nligne %1 : %2 champ(s) au lieu de %3")
                          .arg(line)
                          .arg(fields)
                          .arg(CorrespondenceTable::kGridColumns);
    }
    void extraLines(qsizetype count) {
        if (count > 0) m_text += QStringLiteral("\n%1 ligne(s) en trop ignorée(s)").arg(count);
    }
    void noCode() {
        m_text += QStringLiteral("\naucune ligne de code : aucun code n'a de symbole");
    }
    /// Tells what was found; false when there was anything to tell.
    bool tell(const QString& path) {
        if (m_bad > kToldLines)
            m_text += QStringLiteral("\n... %1 ligne(s) incorrecte(s) en tout").arg(m_bad);
        if (m_text.isEmpty()) return true;
        ShowInformation(QStringLiteral("Table de correspondance '%1' : lignes non conformes, "
                                       "cellules manquantes laissées vides%2")
                            .arg(path, m_text));
        return false;
    }

private:
    int m_bad = 0;
    QString m_text;
};
}  // namespace

QString CorrespondenceTable::FileName() {
    return GeneralFolder() + QStringLiteral("/ElvanCorrespondance.Txt");
}

bool CorrespondenceTable::LoadCorrespondence() {
    const QString path = FileName();
    if (!QFileInfo::exists(path)) return true;
    QStringList lines;
    if (!ReadTextLines(path, lines)) {
        ShowInformation(ReadFailureMessage(path));
        return false;
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    beginResetModel();
    setDefaults();
    LoadReport report;
    const qsizetype rows = std::min<qsizetype>(lines.size(), kGridRows);
    for (int r = 0; r < rows; ++r) {
        const QStringList fields = SplitQuoted(lines[r], kSeparator);
        if (fields.size() != kGridColumns) report.badFieldCount(r + 1, fields.size());
        for (int c = 0; c < kGridColumns && c < fields.size(); ++c) m_cells[r][c] = fields[c];
    }
    report.extraLines(lines.size() - rows);
    // "0" stands for no symbol: the symbol and what is written beside it are cleared.
    for (int r = kFirstDataRow; r <= kLastDataRow; ++r)
        for (int c : {ColPlani, ColProfil, ColContreProfil})
            if (TrimBlanks(m_cells[r][c]) == u"0") m_cells[r][c].clear(), m_cells[r][c + 1].clear();
    rebuildIndex();
    endResetModel();
    if (!hasCodes()) report.noCode();
    return report.tell(path);
}

bool CorrespondenceTable::SaveCorrespondence() {
    QStringList lines;
    lines.reserve(kGridRows);
    for (const QStringList& row : m_cells) lines << JoinQuoted(row, kSeparator);
    const QString path = FileName();
    QString error;
    if (!WriteCodeLines(path, lines, &error)) {
        ShowInformation(WriteFailureMessage(path, error));
        return false;
    }
    return WriteCodeFiles();
}

bool CorrespondenceTable::WriteCodeFiles() const {
    QStringList lines;
    for (int r = kFirstDataRow; r <= kLastDataRow; ++r) {
        const QStringList& row = m_cells[r];
        if (TrimBlanks(row[ColPlani]).isEmpty()) continue;
        // An empty quoted field, then the row number, the Alpha and the label.
        lines << QStringLiteral("\"\",") +
                     JoinQuoted({row[0], row[ColAlpha], row[ColLibelle]}, u',');
    }
    for (int table : {2, 3}) {
        const QString path = StandardCodeFile(table);
        QString error;
        if (!WriteCodeLines(path, lines, &error)) {
            ShowInformation(WriteFailureMessage(path, error));
            return false;
        }
    }
    return true;
}
