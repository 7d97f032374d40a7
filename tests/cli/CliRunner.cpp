// Runs the built voltrace-cli for end-to-end tests.
#include "CliRunner.h"

#include <QProcess>

#include <csignal>

// Each call starts a fresh process whose HOME and XDG folders point into this runner's TempDir, so
// settings and the workspace never touch the real user's folders or those of another runner.
CliResult CliRunner::run(const QStringList& args, const CliSetting& setting) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_home.path());
    env.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
    env.insert("XDG_DOCUMENTS_DIR", m_home.path() + "/Documents");
    process.setProcessEnvironment(env);
    if (!setting.stdoutFile.isEmpty()) process.setStandardOutputFile(setting.stdoutFile);
    // The lambda runs in the child before exec; getrlimit keeps the hard limit as it is, so only
    // the soft limit is lowered. SIGXFSZ is reset because an ignored disposition would be
    // inherited from the test process across exec.
    if (setting.fileSizeLimit != RLIM_INFINITY)
        process.setChildProcessModifier([limit = setting.fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit small{};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &small);
        });
    process.start(QStringLiteral(VOLTRACE_BIN_DIR "/voltrace-cli"), args);
    // Waits at most 120 s; after that, whatever output has been buffered so far is still read.
    process.waitForFinished(120000);
    CliResult r;
    // A crash or a kill is reported as -1, so it can never pass for the 0, 1 or 2 that the tests
    // expect.
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}
