// Code entries and code tables.
#include "Ccode.h"

#include "app/AppContext.h"
#include "app/TextFile.h"
#include "app/Tools.h"

#include <QFileInfo>
#include <QStringList>

cUnCode::cUnCode(const QString& number, const QString& code, const QString& comment)
    : gPoint(0, 0, 0, number + QStringLiteral("||") + code + u'|' + comment) {}

QString StandardCodeFile(int table) {
    // Table 2 gives GeneralFolder() + "/Standard.CD2".
    if (table < 1 || table > 3) return {};
    return GeneralFolder() + QStringLiteral("/Standard.CD") + QString::number(table);
}

int cCode::LoadCodeTable(int table) {
    // Clearing first means a missing or unreadable file leaves an empty table and returns 0.
    Clear();
    const QString path = StandardCodeFile(table);
    if (path.isEmpty() || !QFileInfo::exists(path)) return 0;
    QStringList lines;
    if (!ReadTextLines(path, lines)) {
        ShowInformation(ReadFailureMessage(path));
        return 0;
    }
    // Plain comma splitting: quotes are not interpreted and the header line is an entry too.
    Reserve(std::size_t(lines.size()));
    // Comma fields 2, 3 and 4 become number, code and comment; field 1 is skipped.
    for (const QString& line : lines)
        Add(std::make_unique<cUnCode>(GetField(line, 2, u','), GetField(line, 3, u','),
                                      GetField(line, 4, u',')));
    // The indexes are rebuilt once after all the entries are added.
    RebuildIndexes();
    return Count();
}

cUnCode* cCode::FindCode(QStringView code) const {
    return static_cast<cUnCode*>(FindByName(TrimBlanks(code)));
}

bool cCode::HasHidden() const {
    for (int i = 0; i < Count(); ++i)
        if (!Entry(i)->Visible()) return true;
    return false;
}
