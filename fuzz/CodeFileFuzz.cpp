// libFuzzer harness of the code files: any bytes read into rows, which written back and read
// again stay the same.
#include "FuzzSupport.h"

#include "topo/CodeFile.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    const FuzzFile file(data, size);
    QList<CodeRow> rows;
    if (!ReadCodeFile(file.path(), rows)) __builtin_trap();
    static const QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.CD1"));
    QList<CodeRow> again;
    if (!WriteCodeFile(copy, rows, nullptr) || !ReadCodeFile(copy, again)) __builtin_trap();
    if (again != rows) __builtin_trap();
    return 0;
}
