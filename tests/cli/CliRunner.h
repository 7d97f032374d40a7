// Runs the built voltrace-cli in a private home folder and captures what it prints.
#pragma once

#include "support/TempDir.h"

#include <sys/resource.h>
#include <QStringList>

struct CliResult {
    int exitCode = -1;
    QString out, err;
};

/// How the child runs, when a test wants a hostile setting.
struct CliSetting {
    /// File size limit of the child (its signal at the limit keeps its default action).
    rlim_t fileSizeLimit = RLIM_INFINITY;
    /// Standard output goes to this file instead of the result ("/dev/full" for one).
    QString stdoutFile;
};

class CliRunner {
public:
    /// Runs voltrace-cli with args; the home folder (and so the workspace) is private.
    CliResult run(const QStringList& args, const CliSetting& setting = {}) const;
    const TempDir& home() const { return m_home; }

private:
    TempDir m_home;
};
