// The symbol objects of the application.
#include "gui/SymbolObjects.h"

#include "app/AppContext.h"
#include "symbols/Correspondance.h"
#include "symbols/SymbolWindowModel.h"

#include <QFileInfo>

SymbolObjects::SymbolObjects()
    : m_symbols(std::make_unique<SymbolWindowModel>()),
      m_corr(std::make_unique<CorrespondenceTable>()) {
    // A workspace without library starts quietly; the symbol window says it when opened.
    if (QFileInfo::exists(SymbolLibrary::FileName())) ChargeSymboles();
    m_corr->LoadCorrespondence();
    App().FSymboles = m_symbols.get();
    App().FCorr = m_corr.get();
}

SymbolObjects::~SymbolObjects() {
    if (App().FCorr == m_corr.get()) App().FCorr = nullptr;
    if (App().FSymboles == m_symbols.get()) App().FSymboles = nullptr;
}

bool SymbolObjects::ChargeSymboles() {
    if (!m_symbolesCharges && m_symbols->LoadSymbols(SymbolLibrary::FileName())) {
        m_symbolesCharges = true;
        m_corr->SetSymbolLists(m_symbols->Library());
    }
    return m_symbolesCharges;
}
