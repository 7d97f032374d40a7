// ezdxf's recover and audit run on DXF files by Debian's interpreter.
#include "EzdxfAudit.h"

#include <QProcess>

QString EzdxfAuditErrors(const QStringList& files) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(VOLTRACE_SOURCE_DIR
                                       "/tests/platform/cadengine/dxf/ezdxf_audit.py")} +
                files);
    if (!p.waitForFinished(240000)) return QStringLiteral("ezdxf did not finish");
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode() == 0 ? QString() : out;
}
