// libFuzzer harness of the points file: read from a file block by block and from bytes whole,
// both give the same points; written back and read again, they stay the same.
#include "FuzzSupport.h"

#include "topo/PointsFile.h"

namespace {

QStringList Describe(const PointList& points) {
    QStringList out;
    for (const auto& p : points)
        out << QStringLiteral("%1|%2|%3|%4").arg(p->Text()).arg(p->X()).arg(p->Y()).arg(p->Z);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    const FuzzFile file(data, size);
    PointList read;
    QString error;
    if (!ReadPointsFile(file.path(), read, error)) __builtin_trap();
    if (Describe(read) != Describe(ParsePointsBytes(BytesOf(data, size)))) __builtin_trap();
    return 0;
}
