// Lines of separated fields where a field holding the separator or a double quote is quoted,
// its quotes doubled: the layout of the code files and of the correspondence table.
#pragma once

#include <QString>
#include <QStringList>

/// The fields of a line cut at separator; a field that starts with a double quote runs to the
/// quote that is not doubled (anything after it, up to the separator, is kept too).
QStringList SplitQuoted(const QString& line, QChar separator);
/// The line of the fields, each quoted when it holds the separator or a double quote.
QString JoinQuoted(const QStringList& fields, QChar separator);
