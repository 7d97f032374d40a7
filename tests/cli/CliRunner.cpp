// Runs the built voltrace-cli for end-to-end tests.
#include "CliRunner.h"

#include <QProcess>

CliResult CliRunner::run(const QStringList& args) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_home.path());
    env.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
    env.insert("XDG_DOCUMENTS_DIR", m_home.path() + "/Documents");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VOLTRACE_BIN_DIR "/voltrace-cli"), args);
    process.waitForFinished(120000);
    CliResult r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}
