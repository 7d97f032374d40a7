// libFuzzer harness of reading then rendering: bytes that start with "{" load as ".LCD", any
// others as DXF; what loads is drawn at a small size, with a small budget of entities.
#include "FuzzSupport.h"

#include "platform/cadengine/dxf/DxfImport.h"
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/Renderer.h"

#include <QImage>

namespace {

bool Load(lcHandle drw, const QByteArray& bytes) {
    if (bytes.startsWith('{')) return lcDrwLoadMem(drw, bytes);
    dxf::Document doc;
    dxf::ReadReport report;
    if (!dxf::ReadDocument(bytes, doc, report)) return false;
    dxf::ImportDocument(doc, drw, report);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    const lcHandle drw = lcCreateDrawing();
    if (Load(drw, BytesOf(data, size))) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        render::RenderOptions options;
        options.maxEntities = 20000;
        for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v;
             v = lcDrwGetNextObject(drw, v)) {
            QPainter painter(&image);
            render::RenderView(painter, v, render::FitTransform(render::ViewArea(v), image.rect()),
                               image.rect(), options);
        }
    }
    lcDeleteDrawing(drw);
    return 0;
}
