// The rows of the conductor form read as the command line reads its options.
#include "FormulaireConducteur.h"

#include "app/UserInterface.h"
#include "profile/SaisieConducteur.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indices in header order. kColonnes is the column count the table is created with.
enum Colonne { colNom, colTension, colPourcent, colTemperature, colClasse, kColonnes };

/// The real of a cell ("." or ","); def when empty, NaN when it does not read.
double Reel(const QTableWidgetItem* item, double def) {
    // A null item (a cell never typed in) counts as empty and gives def. For example " 12,5 "
    // reads as 12.5, while "abc" gives NaN, which Complete puts into the reference state
    // unchanged.
    const QString text = item ? item->text().trimmed().replace(u',', u'.') : QString();
    if (text.isEmpty()) return def;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

QString Texte(const QTableWidgetItem* item) {
    return item ? item->text().trimmed() : QString();
}

}  // namespace

FormulaireConducteur::FormulaireConducteur(QWidget* parent)
    : QGroupBox(QStringLiteral("Conducteur par canton (une seule ligne : tous les cantons)"),
                parent),
      m_table(new QTableWidget(1, kColonnes, this)),
      m_froide(new QCheckBox(QStringLiteral("Courbe froide"), this)) {
    m_table->setHorizontalHeaderLabels({QStringLiteral("Conducteur"), QStringLiteral("Tension daN"),
                                        QStringLiteral("Tension %"), QStringLiteral("T° pose"),
                                        QStringLiteral("Classe")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setToolTip(
        QStringLiteral("Nom de la bibliothèque Conducteurs.txt, tension de pose en daN ou en % "
                       "de la rupture, température de pose (15 °C si vide), classe BT, HTA, "
                       "HTB1 ou HTB2 (HTA si vide). Un paramètre saisi ou un point relevé CDT "
                       "l'emporte."));
    auto* add = new QPushButton(QStringLiteral("+"), this);
    auto* remove = new QPushButton(QStringLiteral("-"), this);
    // "+" appends an empty row at the end. "-" removes the last row but never the only one, so the
    // table always keeps at least one row.
    connect(add, &QPushButton::clicked, this, [this] { m_table->insertRow(m_table->rowCount()); });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_table->rowCount() > 1) m_table->removeRow(m_table->rowCount() - 1);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(m_froide);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
}

bool FormulaireConducteur::Complete(ParametresConducteur& p) const {
    // The data is cleared first, so p holds only this call's rows. When the call returns false, p
    // still holds the rows read before the failing one.
    p.donnees.clear();
    // The conductor library is loaded at most once per call. It is loaded only when a named row
    // has a class that reads, so it is never loaded for a table of empty names.
    std::optional<std::vector<Conducteur>> library;  // read once a row names a conductor
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto cell = [&](int column) { return m_table->item(row, column); };
        SaisieConducteur s{.nom = Texte(cell(colNom)), .froide = m_froide->isChecked()};
        // Rows with an empty name are skipped silently, so a table of empty rows returns true with
        // no data.
        if (s.nom.isEmpty()) continue;
        // Empty cells default to 15 °C for the temperature and to 0 for both tensions.
        s.reference = {.temperature = Reel(cell(colTemperature), 15),
                       .tension = Reel(cell(colTension), 0),
                       .pourcent = Reel(cell(colPourcent), 0)};
        const QString classe = Texte(cell(colClasse));
        // An empty class means HTA. A text that LitClasse does not read leaves read empty, so the
        // class error prepared below is the one shown.
        const std::optional<ClasseTension> read =
            classe.isEmpty() ? ClasseTension::HTA : LitClasse(classe);
        // The message is prepared for the bad-class case. DonneesSaisies may replace it with its
        // own reason when it returns nothing.
        QString error =
            QStringLiteral("Classe de tension incorrecte : %1 (BT, HTA, HTB1 ou HTB2)").arg(classe);
        std::optional<DonneesCanton> d;
        if (read) {
            s.classe = *read;
            if (!library) library = ChargeConducteurs();
            d = DonneesSaisies(s, *library, &error);
        }
        if (!d) {
            // Rows are numbered from 1 for the user, so a failure on the third row shows "Canton 3
            // : ...". The first failing row stops the whole reading.
            ShowInformation(QStringLiteral("Canton %1 : %2").arg(row + 1).arg(error));
            return false;
        }
        p.donnees.push_back(*d);
    }
    return true;
}
