// Editing and creating one point of a store from the fields of the point dialog, with the
// checks of its number.
#pragma once

#include <QString>

class cTopo;
class gPoint;

/// The fields of the point dialog. Codes hold the drop-down texts ("12 - Arbre").
struct PointFields {
    QString number;
    double x = 0, y = 0, z = 0;
    QString codes[3];
    QString comment;
};

/// The fields of a point; a point without number gets the proposed number.
PointFields FieldsOfPoint(const cTopo& store, const gPoint& point);
/// "CAL." followed by one more than the largest n of the store's numbers "CAL." + n.
QString ProposedNumber(const cTopo& store);
/// The code a drop-down text stands for: its first blank-separated word.
QString CodeOfChoice(const QString& text);

/// Applies the fields to point, or adds a new point when point is null. Empty on success;
/// otherwise the message to show, nothing changed ("Donnez un No a ce point", "Ce Numero
/// existe déjà"). The number is trimmed first.
QString ApplyPointFields(cTopo& store, gPoint* point, PointFields fields);
