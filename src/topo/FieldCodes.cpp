// Recoding field codes at import.
#include "FieldCodes.h"

#include "ImportTable.h"
#include "app/FileAccess.h"
#include "app/TextFile.h"
#include "app/Tools.h"

bool IsProfileTypeCode(QStringView code) {
    bool ok = false;
    // A blank or non-numeric code fails toInt and is never a profile type. For example " 22 " is
    // one, while "15" is not.
    const int type = TrimBlanks(code).toInt(&ok);
    return ok && ((type >= 0 && type <= 9) || (type >= 21 && type <= 24));
}

bool FieldCodes::Read(const QString& path, bool wholeFile, QString* error) {
    QStringList lines;
    if (!ReadTextLines(path, lines)) {
        if (error) *error = ReadFailureMessage(path);
        return false;
    }
    // Without wholeFile, lines before the first section are skipped. Each "[...]" line switches
    // the reading on only when it is "[CODES]", in any case.
    bool inCodes = wholeFile;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = TrimBlanks(lines[i]);
        if (line.startsWith(u'[')) {
            inCodes = line.compare(QLatin1String("[CODES]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inCodes || line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        const qsizetype equal = line.indexOf(u'=');
        // With no "=", equal is -1, so the field comes out empty and the test below reports the
        // line.
        const QString field = TrimBlanks(line.left(std::max<qsizetype>(equal, 0)));
        const QString code = TrimBlanks(line.mid(equal + 1));
        if (equal < 0 || field.isEmpty() || code.isEmpty()) {
            if (error)
                *error =
                    ReadFailureMessage(path, QStringLiteral("ligne ") + QString::number(i + 1) +
                                                 QStringLiteral(" : CODE_TERRAIN=CODE1 attendu"));
            return false;
        }
        // Fields are keyed in upper case so Apply matches any case; a repeated field replaces the
        // code read before it.
        m_codes.insert(field.toUpper(), code);
    }
    return true;
}

int FieldCodes::Apply(ImportTable& table) const {
    table.FindColumns();
    const int column = table.ColumnOf(ImportTable::NatureCode1);
    // A 0 from ColumnOf means the table has no code 1 column; rows and columns count from 1.
    if (!column || m_codes.isEmpty()) return 0;
    int recoded = 0;
    for (int row = 1; row <= table.Rows(); ++row) {
        // The cell is trimmed and upper-cased before the lookup; cells not in the mapping are left
        // as they are.
        const auto it = m_codes.constFind(TrimBlanks(table.Cell(row, column)).toString().toUpper());
        if (it == m_codes.cend()) continue;
        table.SetCell(row, column, *it);
        ++recoded;
    }
    return recoded;
}
