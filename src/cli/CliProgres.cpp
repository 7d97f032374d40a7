// Status texts of long runs on standard error.
#include "CliProgres.h"

#include <cstdio>

namespace {
/// Work shorter than this stays silent, ms.
constexpr qint64 kSilence = 1000;
}  // namespace

void ProgresCli::SetStatus(const QString& text) {
    if (text.isEmpty() || m_depuis.elapsed() < kSilence) return;
    std::fprintf(stderr, "%6.1f s  %s\n", double(m_depuis.elapsed()) / 1000,
                 text.toLocal8Bit().constData());
}
