// ezdxf run on DXF files by Debian's interpreter: its audit, and what it reads.
#include "EzdxfAudit.h"

#include <QProcess>

namespace {

/// Runs one of our ezdxf scripts; its output, and whether it succeeded.
std::pair<QString, bool> RunScript(const char* script, const QStringList& files) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(VOLTRACE_SOURCE_DIR "/tests/platform/cadengine/dxf/") +
                        QLatin1String(script)} +
                files);
    if (!p.waitForFinished(240000)) return {QStringLiteral("ezdxf did not finish"), false};
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return {out, p.exitCode() == 0};
}

}  // namespace

QString EzdxfAuditErrors(const QStringList& files) {
    const auto [out, ok] = RunScript("ezdxf_audit.py", files);
    return ok ? QString() : out;
}

QStringList EzdxfDescription(const QString& file) {
    return RunScript("ezdxf_describe.py", {file}).first.split(u'\n', Qt::SkipEmptyParts);
}
