// Reading and building composite definitions.
#include "CompositeDefinition.h"

#include "app/Tools.h"

namespace {
/// Numbers the editor writes itself have two decimals; a missing factor reads as 1.
QString Factor(const QString& field) {
    // For example "1.5" gives "1.50" and "" gives "1.00"; text that cannot be read falls back to
    // the default 1 given to TextToFloat.
    return FormatNumber(2, false, field.isEmpty() ? 1 : TextToFloat(field, 1));
}

QString Percent(const QString& field) {
    bool ok = false;
    // Anything that is not an integer, such as "" or "12.5", becomes "0", while "25" stays "25".
    const int n = field.toInt(&ok);
    return QString::number(ok ? n : 0);
}
}  // namespace

QList<CompositeRow> ReadDefinition(lcHandle drw, const QString& definition) {
    QList<CompositeRow> rows;
    // Elements are numbered from 1; the first empty one ends the reading, even when later elements
    // follow.
    for (int k = 1;; ++k) {
        const QString element = GetField(definition, k, u'\\');
        if (element.isEmpty()) break;
        // The first field is the block ID; an ID missing from the drawing skips this element, but
        // reading goes on.
        const lcHandle block =
            lcDrwGetObjectByID(drw, LC_OBJ_BLOCK, GetField(element, 1, u'|').toInt());
        if (!block) continue;
        const auto field = [&element](int n) { return GetField(element, n, u'|'); };
        // The fields come in order 2 width, 3 height, 4 repeat, 5 and 6 percentages, while the row
        // takes the struct's order, so the repeat flag comes last.
        rows << CompositeRow{lcPropGetStr(block, LC_PROP_OBJ_NAME),
                             Factor(field(2)),
                             Factor(field(3)),
                             Percent(field(5)),
                             Percent(field(6)),
                             field(4).toInt() != 0};
    }
    return rows;
}

QString BuildDefinition(lcHandle drw, const QList<CompositeRow>& rows, QList<int>& unknownRows) {
    QString definition;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CompositeRow& row = rows[i];
        if (row.base.isEmpty()) continue;
        const lcHandle block = lcDrwGetObjectByName(drw, LC_OBJ_BLOCK, row.base);
        if (!block) {
            // The row number is i + 1 because rows are counted from 1 for the user.
            unknownRows << int(i + 1);
            continue;
        }
        // The backslash goes only between elements, never before the first one or after the last.
        if (!definition.isEmpty()) definition += u'\\';
        // For example ID 7, "1.00", "2.00", repeating, "10", "0" gives "7|1.00|2.00|1|10|0".
        definition += QString::number(lcPropGetInt(block, LC_PROP_OBJ_ID)) + u'|' + row.largeur +
                      u'|' + row.hauteur +
                      (row.repetitif ? QStringLiteral("|1|") : QStringLiteral("|0|")) +
                      row.lPercent + u'|' + row.hPercent;
    }
    return definition;
}

QString UnknownBaseMessage(int row) {
    return QStringLiteral("Symbole de base inconnu ligne ") + QString::number(row);
}
