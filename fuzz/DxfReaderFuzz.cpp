// libFuzzer harness of the DXF reader and of the import into an engine drawing: any bytes
// must end in a drawing or a message.
#include "FuzzSupport.h"

#include "platform/cadengine/dxf/DxfImport.h"
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/lcApi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    dxf::Document doc;
    dxf::ReadReport report;
    if (!dxf::ReadDocument(BytesOf(data, size), doc, report)) {
        if (report.error.isEmpty()) __builtin_trap();
        return 0;
    }
    const lcHandle drw = lcCreateDrawing();
    dxf::ImportDocument(doc, drw, report);
    lcDeleteDrawing(drw);
    return 0;
}
