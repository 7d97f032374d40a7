// Checking the correspondence table: missing Alpha codes and labels, unknown symbols.
#include "Correspondance.h"

#include "app/AppContext.h"
#include "app/Tools.h"

namespace {
// Pairs a symbol column with the message written after the row number when that column's symbol is
// unknown.
struct SymbolCheck {
    int column;
    const char* message;
};
const SymbolCheck kSymbolChecks[] = {
    {CorrespondenceTable::ColPlani, "  Code Symbole Bande Plani inconnu\n"},
    {CorrespondenceTable::ColProfil, "  Code Symbole Profil inconnu\n"},
    {CorrespondenceTable::ColContreProfil, "  Code Symbole Contre Profil inconnu\n"},
};

/// The items of a symbol list by their first word, the empty first item left out.
QHash<QString, QString> ItemsByNumber(const QStringList& items) {
    // The key is the first blank-separated field, so the item "12 Arbre" is found under "12". When
    // several items share a number, the first one is kept.
    QHash<QString, QString> byNumber;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QString number = GetField(items[i], 1, u' ');
        if (!byNumber.contains(number)) byNumber.insert(number, items[i]);
    }
    return byNumber;
}
}  // namespace

QString CorrespondenceTable::checkRow(int gridRow, const QList<QHash<QString, QString>>& known) {
    const QStringList& row = m_cells[gridRow];
    const QString alpha = TrimBlanks(row[ColAlpha]), label = TrimBlanks(row[ColLibelle]);
    // A row whose Alpha and label are both blank is not checked at all, even if it holds symbols.
    if (alpha.isEmpty() && label.isEmpty()) return {};
    // Each error line starts with the fixed-column number, which is empty for the last data row.
    const QString& number = row[0];
    QString errors;
    if (alpha.isEmpty()) errors += number + QStringLiteral("  Manque code ALPHA\n");
    if (label.isEmpty()) errors += number + QStringLiteral("  Manque Libelle\n");
    // Index i pairs kSymbolChecks with known, both in the order plani, profil, contre profil.
    for (int i = 0; i < 3; ++i) {
        const int column = kSymbolChecks[i].column;
        const QString cell = row[column];
        // A blank cell and "0" both mean no symbol and are not looked up.
        if (TrimBlanks(cell).isEmpty() || TrimBlanks(cell) == u"0") continue;
        const auto item = known[i].constFind(GetField(cell, 1, u' '));
        if (item == known[i].cend())
            errors += number + QString::fromUtf8(kSymbolChecks[i].message);
        else if (item.value() != cell)
            SetCell(gridRow, column, item.value());
    }
    return errors;
}

CorrespondenceTable::CheckResult CorrespondenceTable::CheckRows() {
    // The three look-ups are built once for all rows instead of once per row.
    const QList<QHash<QString, QString>> known = {ItemsByNumber(m_symbolLists[0]),
                                                  ItemsByNumber(m_symbolLists[1]),
                                                  ItemsByNumber(m_symbolLists[2])};
    CheckResult result;
    for (int r = kFirstDataRow; r <= kLastDataRow; ++r) {
        const QString errors = checkRow(r, known);
        if (errors.isEmpty()) continue;
        // The count is of rows, not errors: a row with three errors counts once, while all its
        // lines are added to the text.
        ++result.count;
        result.text += errors;
    }
    return result;
}

int CorrespondenceTable::CheckTable(bool show) {
    const CheckResult result = CheckRows();
    // Nothing is shown when there are no errors, even if show is true.
    if (result.count != 0 && show) ShowInformation(result.text);
    return result.count;
}
