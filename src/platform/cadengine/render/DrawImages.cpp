// Drawer of image references: the raster stretched over the reference's rectangle, or its
// frame when the image file is missing or unreadable.
#include "platform/cadengine/render/DrawContext.h"
#include "platform/cadengine/render/ImageCache.h"

#include <QDir>
#include <QFileInfo>

namespace render {

namespace {

/// The image object's file, read beside the drawing when it is relative.
QString ImagePath(lcHandle ref, lcHandle image) {
    const QString file = lcPropGetStr(image, LC_PROP_IMAGE_FILE);
    if (file.isEmpty() || QFileInfo(file).isAbsolute()) return file;
    const QString drawing =
        lcPropGetStr(lcPropGetHandle(ref, LC_PROP_ENT_DRW), LC_PROP_DRW_FILENAME);
    return QFileInfo(drawing).dir().filePath(file);
}

}  // namespace

void DrawImageRef(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    const QPointF p0(lcPropGetFloat(e, LC_PROP_IMGREF_X0), lcPropGetFloat(e, LC_PROP_IMGREF_Y0));
    const QPointF p1(lcPropGetFloat(e, LC_PROP_IMGREF_X1), lcPropGetFloat(e, LC_PROP_IMGREF_Y1));
    const lcHandle image = lcPropGetHandle(e, LC_PROP_IMGREF_IMAGE);
    const QImage raster = image ? LoadRasterImage(ImagePath(e, image)) : QImage();
    if (!raster.isNull() && p1.x() != p0.x() && p1.y() != p0.y()) {
        // Pixel (0, 0) is the upper left corner (x0, y1).
        const QTransform toWorld((p1.x() - p0.x()) / raster.width(), 0, 0,
                                 -(p1.y() - p0.y()) / raster.height(), p0.x(), p1.y());
        QPainter& painter = pass.canvas.painter();
        painter.save();
        painter.setTransform(toWorld * frame.toDevice);
        painter.drawImage(QRectF(0, 0, raster.width(), raster.height()), raster);
        painter.restore();
        return;
    }
    StrokeWorld(pass, frame, QPolygonF{p0, {p1.x(), p0.y()}, p1, {p0.x(), p1.y()}, p0}, style);
}

}  // namespace render
