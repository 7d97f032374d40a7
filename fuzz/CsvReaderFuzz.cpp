// libFuzzer harness of the text and spreadsheet readers: the first byte picks the cutting
// (automatic, ";", blank, fixed widths, or the bytes as an ".XLSX" workbook); any input ends
// in a table whose every row is a point with X and Y read from non-empty cells or a row
// told as skipped.
#include "ImportInvariant.h"
#include "app/TextCodec.h"
#include "topo/SpreadsheetImport.h"
#include "topo/TextImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    ImportData read;
    const int pick = data[0] % 5;
    if (pick == 4) {
        if (!ReadXlsxBytes(bytes, true, {}, read)) return 0;
    } else {
        TextCutting cutting;
        cutting.firstLineTitles = data[0] & 0x80;
        if (pick == 1) cutting.mode = TextCutting::Mode::Delimited, cutting.separator = u';';
        if (pick == 2) cutting.mode = TextCutting::Mode::Delimited, cutting.separator = u' ';
        if (pick == 3) cutting.mode = TextCutting::Mode::Fixed, cutting.widths = {3, 7, 7, 5};
        CutTextLines(DecodeTextBytes(bytes).split(u'\n'), cutting, read);
    }
    ImportTable table;
    table.SetTable(std::move(read));
    table.TitleFirstColumns();
    CheckImportPoints(table);
    return 0;
}
