// ezdxf's recover and audit run on DXF files by Debian's interpreter.
#pragma once

#include <QString>
#include <QStringList>

/// Empty when every file passes; otherwise what ezdxf reported.
QString EzdxfAuditErrors(const QStringList& files);
