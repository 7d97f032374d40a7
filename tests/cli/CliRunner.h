// Runs the built voltrace-cli in a private home folder and captures what it prints.
#pragma once

#include "support/TempDir.h"

#include <QStringList>

struct CliResult {
    int exitCode = -1;
    QString out, err;
};

class CliRunner {
public:
    /// Runs voltrace-cli with args; the home folder (and so the workspace) is private.
    CliResult run(const QStringList& args) const;
    const TempDir& home() const { return m_home; }

private:
    TempDir m_home;
};
