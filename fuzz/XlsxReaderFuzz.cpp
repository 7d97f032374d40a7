// libFuzzer harness of the workbook reader: any bytes, read as an ".XLSX" workbook (zip, then
// XML), end in a refusal or in a table whose points come from filled cells.
#include "ImportInvariant.h"

#include "topo/SpreadsheetImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportData read;
    if (!ReadXlsxBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), true,
                       read))
        return 0;
    ImportTable table;
    table.SetTable(std::move(read));
    table.TitleFirstColumns();
    CheckImportPoints(table);
    return 0;
}
