// Editing and creating one point from the point dialog's fields.
#include "PointEdit.h"

#include "Ctopo.h"
#include "app/Tools.h"

#include <algorithm>

namespace {
const QString kProposedPrefix = QStringLiteral("CAL.");
}

// Only names whose whole remainder after "CAL." reads as an integer count. "CAL.7" and "CAL.12"
// give "CAL.13"; no such name gives "CAL.1".
QString ProposedNumber(const cTopo& store) {
    long long largest = 0;
    for (int i = 0; i < store.Count(); ++i) {
        const QStringView name = store.At(i)->NameView();
        if (!name.startsWith(kProposedPrefix)) continue;
        bool ok = false;
        const long long n = name.mid(kProposedPrefix.size()).toLongLong(&ok);
        if (ok) largest = std::max(largest, n);
    }
    return kProposedPrefix + QString::number(largest + 1);
}

PointFields FieldsOfPoint(const cTopo& store, const gPoint& point) {
    PointFields fields;
    fields.number = point.NameView().isEmpty() ? ProposedNumber(store) : point.Name();
    fields.x = point.X();
    fields.y = point.Y();
    fields.z = point.Z;
    // Codes come from fields 2 to 4 and the comment from field 5; ApplyPointFields writes back to
    // the same fields.
    for (int i = 0; i < 3; ++i) fields.codes[i] = point.Field(i + 2);
    fields.comment = point.Field(5);
    return fields;
}

QString CodeOfChoice(const QString& text) {
    return GetField(text, 1, QStringLiteral(" "));
}

QString ApplyPointFields(cTopo& store, gPoint* point, PointFields fields) {
    // All checks run before any change, so a refused call leaves the store untouched. A holder
    // equal to point lets a point keep its own number.
    fields.number = TrimBlanks(fields.number);
    if (fields.number.isEmpty()) return QStringLiteral("Donnez un No a ce point");
    const gPoint* holder = store.FindByName(fields.number);
    if (holder && holder != point) return QStringLiteral("Ce Numero existe déjà");
    QString codes[3];
    // Each drop-down text is reduced to its code, so "12 - Arbre" gives "12".
    for (int i = 0; i < 3; ++i) codes[i] = CodeOfChoice(fields.codes[i]);
    if (!point) {
        store.AddPointFromFields(fields.number, codes[0], codes[1], codes[2], fields.comment,
                                 fields.x, fields.y, fields.z);
        return {};
    }
    store.Rename(point, fields.number);
    store.Move(point, fields.x, fields.y);
    point->Z = fields.z;
    for (int i = 0; i < 3; ++i) point->SetField(i + 2, codes[i]);
    point->SetField(5, fields.comment);
    return {};
}
