// Printing and argument reading shared by the verbs.
#include "CliVerbs.h"

#include "app/FileAccess.h"
#include "app/UserInterface.h"

#include <cerrno>
#include <cstdio>

void PrintLine(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

int FailWith(const QString& message) {
    ShowInformation(message);
    return kExitFailure;
}

int CheckOutputAtExit(int code) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
    const QString message =
        QStringLiteral("Écriture sur la sortie standard impossible : ") + SystemErrorText(errno);
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return code == kExitOk ? kExitFailure : code;
}

int UsageError(const QString& message) {
    if (!message.isEmpty()) std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::fprintf(stderr, "Usage:\n");
    std::fprintf(stderr, "  voltrace-cli --version\n");
    for (const CliVerb& verb : CliVerbs())
        for (const QString& line : QString::fromUtf8(verb.usage).split(u'\n'))
            std::fprintf(stderr, "  voltrace-cli %s\n", line.toUtf8().constData());
    return kExitUsage;
}

bool CliArgs::flag(const QString& name) {
    return m_args.removeAll(name) > 0;
}

QString CliArgs::option(const QString& name) {
    const qsizetype i = m_args.indexOf(name);
    if (i < 0) return {};
    if (i + 1 >= m_args.size()) {
        m_bad = true;
        m_args.removeAt(i);
        return {};
    }
    const QString value = m_args.at(i + 1);
    m_args.remove(i, 2);
    return value;
}

QStringList CliArgs::positional() {
    for (const QString& a : m_args)
        if (a.startsWith(QStringLiteral("--"))) m_bad = true;
    return m_args;
}
