// Text widths for extents and measures, per height of the capitals: the font's advance when a
// GUI application runs, else a fixed average advance of 0.8 of the height per character.
#include "platform/cadengine/Entities.h"
#include "platform/cadengine/FontFamily.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace lc {

namespace {

/// Metrics of each font at 100 pixels, kept while the engine runs.
QHash<QString, QFontMetricsF>& Metrics() {
    static QHash<QString, QFontMetricsF> cache;
    return cache;
}

}  // namespace

double TextAdvance(const QString& text, const QString& font) {
    if (text.isEmpty()) return 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return 0.8 * double(text.size());
    auto it = Metrics().constFind(font);
    if (it == Metrics().constEnd()) {
        QFont f(FontFamily(font));
        f.setPixelSize(100);
        it = Metrics().insert(font, QFontMetricsF(f));
    }
    return it->horizontalAdvance(text) / it->capHeight();
}

void ReleaseTextMetrics() {
    Metrics().clear();
}

}  // namespace lc
