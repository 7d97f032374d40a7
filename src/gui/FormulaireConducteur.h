// The conductor of each section of line in the profile window: one row per section (a single
// row for every section), its name in the library, its stringing tension in daN or percent of
// its strength, the temperature of that state and the voltage class; and whether to draw the
// cold curve.
#pragma once

#include "profile/Portees.h"

#include <QGroupBox>

class QCheckBox;
class QTableWidget;

class FormulaireConducteur : public QGroupBox {
public:
    explicit FormulaireConducteur(QWidget* parent);

    /// Fills the data of p from the rows; false after telling the user why a row does not read.
    bool Complete(ParametresConducteur& p) const;
    /// The rows' texts, for the tests: one canton a row, cells in column order.
    QTableWidget* Table() const { return m_table; }
    QCheckBox* Froide() const { return m_froide; }

private:
    QTableWidget* m_table;
    QCheckBox* m_froide;
};
