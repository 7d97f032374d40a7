// libFuzzer harness of the GSI reader: any bytes end in rows and notes that account for
// every line, and every row of the table built from them is a point with X and Y read from
// non-empty cells or a row told as skipped.
#include "ImportInvariant.h"
#include "app/TextCodec.h"
#include "topo/SurveyImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        DecodeTextBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = text.split(u'\n');
    ImportData read;
    ReadGsiLines(lines, read);
    const qsizetype remarks = read.notes.size() - read.skipped - read.refused;
    if (read.rows.size() + read.skipped + read.refused != lines.size() ||
        remarks > read.rows.size())
        __builtin_trap();
    ImportTable table;
    table.SetTable(std::move(read));
    CheckImportPoints(table);
    return 0;
}
