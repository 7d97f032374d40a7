// The application's symbol objects: the correspondence table and the symbol library with its
// editors, loaded when the main window is made and shared through the application context.
#pragma once

#include <memory>

class CorrespondenceTable;
class SymbolWindowModel;

class SymbolObjects {
public:
    /// Loads the library when its file is there, then the correspondence table (a missing
    /// table leaves it empty, without message).
    SymbolObjects();
    ~SymbolObjects();

    CorrespondenceTable& Correspondance() { return *m_corr; }
    SymbolWindowModel& Symboles() { return *m_symbols; }
    /// Loads the library if it is not yet; false, the user told, when it cannot be.
    bool ChargeSymboles();

private:
    std::unique_ptr<SymbolWindowModel> m_symbols;
    std::unique_ptr<CorrespondenceTable> m_corr;
    bool m_symbolesCharges = false;
};
