// PDF, SVG and PNG exports of a view through the one renderer.
#include "platform/cadengine/render/Export.h"

#include "platform/cadengine/render/Renderer.h"

#include "app/FileAccess.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <zlib.h>

#include <cmath>
#include <functional>
#include <new>

// Qt's PDF writer compresses its streams through zlib's deflateInit() at zlib's default
// level and offers no setting. This definition takes the place of zlib's for the whole
// program (the dynamic linker binds Qt's call to the executable's symbol first) and turns
// the default level into the fastest: a drawing's content stream then takes a fraction of
// the time for a file a little larger. An explicit level is kept; arguments and results are
// zlib's own.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int size) {
    constexpr int kMemLevel = 8;  // zlib's own default
    return deflateInit2_(stream, level == Z_DEFAULT_COMPRESSION ? Z_BEST_SPEED : level, Z_DEFLATED,
                         MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY, version, size);
}

namespace render {

namespace {

constexpr double kA4Long = 297, kA4Short = 210;
/// Margin around the model's extents on its page, as a share of the extents.
constexpr double kModelMargin = 0.02;
/// Resolution of PDF co-ordinates (device units per inch).
constexpr int kPdfResolution = 1200;
/// Resolution of SVG co-ordinates: 100 a millimetre, so that whole pixels give the page's
/// size in millimetres exactly.
constexpr int kSvgResolution = 2540;
/// Largest PNG side, pixels.
constexpr int kMaxPngSide = 30000;
/// Qt's PNG quality 80 is zlib's fastest level: a drawing's flat colours compress nearly as
/// well as with the default level, in a fraction of the time.
constexpr int kPngQuality = 80;

RenderOptions PrintOptions(double dpi) {
    RenderOptions o;
    o.background = Qt::white;
    o.dpi = dpi;
    o.printing = true;
    o.lineWeights = true;
    return o;
}

/// Paints the page; empty, or the reason the picture could not be finished.
QString Draw(QPainter& painter, lcHandle view, const ExportPage& page, const QRectF& device,
             double dpi) {
    const RenderOptions options = PrintOptions(dpi);
    if (RenderView(painter, view, FitTransform(page.world, device), device, options)) return {};
    return QStringLiteral(
               "dessin trop chargé : plus de %1 entités à dessiner (références de "
               "blocs imbriquées)")
        .arg(options.maxEntities);
}

/// Renders through write into memory, then replaces the file atomically with the bytes: Qt's
/// PDF and SVG writers do not check their writes, so they never write to the file itself.
/// The French message on failure.
bool WriteExport(const QString& path, QString* error,
                 const std::function<QString(QIODevice&)>& write) {
    QString reason;
    QBuffer memory;
    try {
        memory.open(QIODevice::WriteOnly);
        reason = write(memory);
        memory.close();
    } catch (const std::bad_alloc&) {
        reason = MemoryShortText();
    }
    if (reason.isEmpty() && WriteFileAtomically(path, memory.data(), &reason)) return true;
    if (error) *error = WriteFailureMessage(path, reason);
    return false;
}

}  // namespace

ExportPage PageOfView(lcHandle view) {
    ExportPage page;
    page.world = ViewArea(view);
    if (IsPaperLayout(view)) {
        page.millimetres = page.world.size() / lcPropGetFloat(view, LC_PROP_VIEW_PAPERSCALE);
        return page;
    }
    const double m = kModelMargin * std::max(page.world.width(), page.world.height());
    page.world.adjust(-m, -m, m, m);
    const bool wide = page.world.width() >= page.world.height();
    page.millimetres = wide ? QSizeF(kA4Long, kA4Short) : QSizeF(kA4Short, kA4Long);
    return page;
}

bool ExportPdf(lcHandle view, const QString& path, const ExportSettings&, QString* error) {
    const ExportPage page = PageOfView(view);
    return WriteExport(path, error, [&](QIODevice& file) -> QString {
        if (!page.millimetres.isValid() || page.millimetres.isEmpty())
            return QStringLiteral("Page vide");
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("VOLTRACE"));
        const QSizeF mm = page.millimetres;
        const QPageSize size(
            QSizeF(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())),
            QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(
            size, mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("Écriture PDF impossible");
        const QString unfinished = Draw(
            painter, view, page, QRectF(0, 0, writer.width(), writer.height()), kPdfResolution);
        painter.end();
        return unfinished;
    });
}

bool ExportSvg(lcHandle view, const QString& path, const ExportSettings&, QString* error) {
    const ExportPage page = PageOfView(view);
    return WriteExport(path, error, [&](QIODevice& file) -> QString {
        const double dpi = kSvgResolution;
        const QSizeF px = page.millimetres / 25.4 * dpi;
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(int(dpi));
        svg.setSize(px.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), px));
        svg.setTitle(lcPropGetStr(view, LC_PROP_OBJ_NAME));
        QPainter painter;
        if (!painter.begin(&svg)) return QStringLiteral("Écriture SVG impossible");
        const QString unfinished = Draw(painter, view, page, QRectF(QPointF(0, 0), px), dpi);
        painter.end();
        return unfinished;
    });
}

bool ExportPng(lcHandle view, const QString& path, const ExportSettings& settings, QString* error) {
    const ExportPage page = PageOfView(view);
    const QSize px = (page.millimetres / 25.4 * settings.dpi).toSize();
    return WriteExport(path, error, [&](QIODevice& file) -> QString {
        if (px.isEmpty() || px.width() > kMaxPngSide || px.height() > kMaxPngSide)
            return QStringLiteral("Taille d'image impossible : %1 x %2 pixels")
                .arg(px.width())
                .arg(px.height());
        QImage image(px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const int dpm = int(std::lround(settings.dpi / 0.0254));
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        QPainter painter(&image);
        const QString unfinished =
            Draw(painter, view, page, QRectF(QPointF(0, 0), QSizeF(px)), settings.dpi);
        painter.end();
        if (!unfinished.isEmpty()) return unfinished;
        if (!image.save(&file, "PNG", kPngQuality))
            return QStringLiteral("Écriture PNG impossible");
        return {};
    });
}

}  // namespace render
