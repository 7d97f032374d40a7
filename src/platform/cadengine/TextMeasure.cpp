// Text widths for extents and measures, per height of the capitals: the font's advance when a
// GUI application runs, else a fixed average advance of 0.8 of the height per character.
#include "platform/cadengine/Entities.h"
#include "platform/cadengine/FontFamily.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace lc {

double TextAdvance(const QString& text, const QString& font) {
    if (text.isEmpty()) return 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return 0.8 * double(text.size());
    static QHash<QString, QFontMetricsF*> cache;
    QFontMetricsF*& fm = cache[font];
    if (fm == nullptr) {
        QFont f(FontFamily(font));
        f.setPixelSize(100);
        fm = new QFontMetricsF(f);
    }
    return fm->horizontalAdvance(text) / fm->capHeight();
}

}  // namespace lc
