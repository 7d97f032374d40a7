// Font families of text styles' font names.
#include "platform/cadengine/FontFamily.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

namespace lc {

QString FontFamily(const QString& font) {
    static const QString kDefault = QStringLiteral("Arial");
    const QFileInfo file(font.trimmed());
    const QString base = file.completeBaseName(), suffix = file.suffix().toLower();
    if (base.isEmpty() || suffix == u"shx") return kDefault;
    // The files of the common Windows fonts, by the start of their names.
    static const std::pair<const char*, const char*> files[] = {
        {"arial", "Arial"},      {"times", "Times New Roman"}, {"cour", "Courier New"},
        {"verdana", "Verdana"},  {"tahoma", "Tahoma"},         {"calibri", "Calibri"},
        {"georgia", "Georgia"},  {"trebuc", "Trebuchet MS"},   {"consola", "Consolas"},
        {"segoeui", "Segoe UI"},
    };
    const bool isFile = suffix == u"ttf" || suffix == u"otf" || suffix == u"ttc";
    if (isFile)
        for (const auto& [start, family] : files)
            if (base.startsWith(QLatin1String(start), Qt::CaseInsensitive))
                return QLatin1String(family);
    // A family the system knows, else a CAD stroke font ("txt", "simplex"): the default.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QString& family : QFontDatabase::families())
            if (family.compare(base, Qt::CaseInsensitive) == 0) return family;
    return isFile ? base : kDefault;
}

}  // namespace lc
