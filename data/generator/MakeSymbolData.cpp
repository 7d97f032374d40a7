// Builds the shipped symbol library "protoSymboles.lcd", the correspondence table
// "ElvanCorrespondance.Txt" and the code tables 2 and 3 written from it, into a folder.
// Usage: voltrace_make_symbol_data OUTPUT_FOLDER
#include "SymbolData.h"

#include "app/AppContext.h"
#include "symbols/Correspondance.h"
#include "symbols/SymbolLibrary.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {
int Build(const QString& folder) {
    const lcHandle drw = lcCreateDrawing();
    AddBaseSymbols(drw);
    AddComposites(drw);
    AddStandardBlocks(drw);
    AddListView(drw);
    const bool saved = lcDrwSave(drw, SymbolLibrary::FileName(), true);
    lcDeleteDrawing(drw);
    if (!saved) return 1;
    // Loading normalises the library and writes it back, as every start does.
    SymbolLibrary library;
    if (!library.LoadSymbols(SymbolLibrary::FileName()) || !library.Anomalies().isEmpty()) return 1;
    CorrespondenceTable table;
    FillCorrespondence(table, library);
    table.SetSymbolLists(library);
    if (table.CheckTable(true) != 0 || !table.SaveCorrespondence()) return 1;
    std::printf("%s\n", qPrintable(QDir(folder).absolutePath()));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: voltrace_make_symbol_data OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) return 1;
    App().workspace.generalFolder = QDir(folder).absolutePath();
    lcInitialize();
    const int result = Build(folder);
    lcUninitialize(false);
    return result;
}
