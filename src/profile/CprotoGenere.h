// The shipped prototype, made by program: the drawing "ProtoOLV.LCD" and its description
// file "Proto OLV.Txt", from one table of entries.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QStringList>

/// Fills the empty drawing drw with the layers, line types, text style, blocks and entry
/// entities of the shipped prototype. False when the engine refuses an object.
bool GenereProto(lcHandle drw);
/// The lines of the description file of the shipped prototype.
QStringList DescriptionProto();
/// Writes both files into folder; false, with the reason in error, when one cannot be written.
bool EcritProto(const QString& folder, QString* error);
