// Reading the conductor library.
#include "Conducteurs.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"

#include <QFile>
#include <cmath>

namespace {

// Name, material, then the six reals in the order of reals below.
constexpr int kChamps = 8;

/// A positive finite real written with "." or ","; none otherwise.
std::optional<double> Positif(QString text) {
    bool ok = false;
    // Blanks are trimmed and commas become dots, so " 12,5 " reads as 12.5.
    const double value = text.trimmed().replace(u',', u'.').toDouble(&ok);
    // Zero, negatives, NaN and infinities are rejected, so every real of a library conductor is
    // strictly positive.
    if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

std::optional<Conducteur> Ligne(const QStringList& f) {
    // Exactly eight fields and a non-blank name. A trailing ";" makes nine fields and rejects the
    // row.
    if (f.size() != kChamps || f[0].trimmed().isEmpty()) return std::nullopt;
    Conducteur c{.nom = f[0].trimmed(), .matiere = f[1].trimmed()};
    // Member pointers let one loop fill the six reals from fields 2 to 7; one bad field rejects
    // the whole row.
    double Conducteur::*const reals[] = {&Conducteur::section,    &Conducteur::diametre,
                                         &Conducteur::masse,      &Conducteur::module,
                                         &Conducteur::dilatation, &Conducteur::rupture};
    for (int i = 0; i < 6; ++i) {
        const std::optional<double> value = Positif(f[i + 2]);
        if (!value) return std::nullopt;
        c.*reals[i] = *value;
    }
    return c;
}

}  // namespace

QString CheminConducteurs() {
    return GeneralFolder() + QStringLiteral("/Conducteurs.txt");
}

std::vector<Conducteur> LitConducteurs(const QString& text, QStringList* errors) {
    std::vector<Conducteur> library;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Lines are trimmed first, so an indented "#" line is also a comment and a trailing "\r"
        // is dropped.
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (std::optional<Conducteur> c = Ligne(line.split(u';')))
            library.push_back(*c);
        else if (errors)
            errors->append(
                QStringLiteral("Conducteurs, ligne %1 illisible : %2").arg(i + 1).arg(line));
    }
    return library;
}

std::vector<Conducteur> ChargeConducteurs() {
    QFile file(CheminConducteurs());
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInformation(QStringLiteral("Impossible de lire la bibliothèque des conducteurs ") +
                        file.fileName());
        return {};
    }
    QStringList errors;
    std::vector<Conducteur> library = LitConducteurs(QString::fromUtf8(file.readAll()), &errors);
    // Each unreadable row gets its own message after the library is read.
    for (const QString& error : errors) ShowInformation(error);
    return library;
}

std::optional<Conducteur> TrouveConducteur(const std::vector<Conducteur>& library,
                                           const QString& nom) {
    for (const Conducteur& c : library)
        if (c.nom.compare(nom.trimmed(), Qt::CaseInsensitive) == 0) return c;
    return std::nullopt;
}
