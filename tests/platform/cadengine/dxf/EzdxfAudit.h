// ezdxf run on DXF files by Debian's interpreter: its audit, and what it reads.
#pragma once

#include <QString>
#include <QStringList>

/// Empty when every file passes; otherwise what ezdxf reported.
QString EzdxfAuditErrors(const QStringList& files);
/// What ezdxf reads in a file, a line a fact: header units and code page, layouts with their
/// paper, the model space's entities (see ezdxf_describe.py).
QStringList EzdxfDescription(const QString& file);
