// libFuzzer harness of the sheet XML of a workbook: the bytes up to the first NUL are the
// sheet, the rest the shared strings, both put in a well-formed zip with their right
// checksums so that every mutation reaches the XML reader. Any input ends in a refusal or in
// a table whose points come from filled cells.
#include "ImportInvariant.h"

#include "topo/SpreadsheetImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    QList<std::pair<QString, QByteArray>> parts{
        {QStringLiteral("xl/worksheets/sheet1.xml"), cut < 0 ? bytes : bytes.left(cut)}};
    if (cut >= 0) parts.append({QStringLiteral("xl/sharedStrings.xml"), bytes.mid(cut + 1)});
    ImportData read;
    if (!ReadXlsxBytes(StoredZip(parts), true, read)) return 0;
    ImportTable table;
    table.SetTable(std::move(read));
    table.TitleFirstColumns();
    CheckImportPoints(table);
    return 0;
}
