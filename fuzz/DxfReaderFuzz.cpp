// libFuzzer harness of the DXF reader: any bytes must end in a document or a message.
#include "platform/cadengine/dxf/DxfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dxf::Document doc;
    dxf::ReadReport report;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!dxf::ReadDocument(bytes, doc, report) && report.error.isEmpty()) __builtin_trap();
    return 0;
}
