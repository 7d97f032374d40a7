// libFuzzer harness of the DXF reader and of the import into an engine drawing: any bytes
// must end in a drawing or a message.
#include "platform/cadengine/dxf/DxfImport.h"
#include "platform/cadengine/dxf/DxfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = lcInitialize();
    (void)started;
    dxf::Document doc;
    dxf::ReadReport report;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!dxf::ReadDocument(bytes, doc, report)) {
        if (report.error.isEmpty()) __builtin_trap();
        return 0;
    }
    const lcHandle drw = lcCreateDrawing();
    dxf::ImportDocument(doc, drw, report);
    lcDeleteDrawing(drw);
    return 0;
}
