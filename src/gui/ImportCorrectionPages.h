// The correction pages of the import window: the altitude shift and the translation measured
// on control points, and the change of coordinate system of the whole import table.
#pragma once

#include "conversion/Conversion.h"
#include "platform/geoproj/GeoProj.h"
#include "topo/ImportCorrections.h"

#include <QTabWidget>

class ImportTable;
class QComboBox;
class QLineEdit;

class ImportCorrectionPages : public QTabWidget {
    Q_OBJECT
public:
    /// Pages over table; the coordinate systems are those of the program folder's
    /// "france.txt".
    explicit ImportCorrectionPages(ImportTable& table, QWidget* parent = nullptr);

    ZShiftTable& ZShift() { return m_zShift; }
    TranslationTable& Translation() { return m_translation; }
    QComboBox* SourceSystems() const { return m_source; }
    QComboBox* DestinationSystems() const { return m_destination; }

    /// A double click on a row of the import table (from 1): a control point of the page
    /// shown.
    void AddFromImport(int row);

private:
    QWidget* ZShiftPage();
    QWidget* TranslationPage();
    QWidget* SystemsPage();

    ImportTable& m_table;
    ZShiftTable m_zShift;
    TranslationTable m_translation;
    geoproj::Library m_library;
    GeoConversion::CConversion m_conversion{&m_library};
    QComboBox* m_source = nullptr;
    QComboBox* m_destination = nullptr;
};
