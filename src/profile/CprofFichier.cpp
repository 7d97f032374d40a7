// The profile file: "KOR PROFIL 1", the header keys, then one "P:" line per row with its
// eight fields separated by "|". Text files as TextFile.h writes them, with CR LF line ends.
#include "Cprof.h"

#include "app/TextFile.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QFileInfo>

namespace {

const QString kMagic = QStringLiteral("KOR PROFIL 1");

/// Reads a profile file whole: Lu with its lines, or why not.
LitResultat ReadProfileLines(const QString& path, QStringList& lines) {
    if (!QFileInfo(path).isFile() || !ReadTextLines(path, lines)) return LitResultat::Absent;
    if (lines.isEmpty()) return LitResultat::Vide;
    return lines.front().contains(kMagic) ? LitResultat::Lu : LitResultat::PasUnProfil;
}

/// The row of the text after "P:": number, type, distance, altitude, offset or angle, code 2,
/// code 3, comment. A type that is not a number gives 5, any other number 0.
std::unique_ptr<cLProf> ReadRow(QStringView text) {
    const QList<QStringView> f = text.split(u'|');
    const auto field = [&f](int i) { return i < f.size() ? f[i] : QStringView(); };
    const auto real = [&field](int i) { return TextToFloat(field(i).toString(), 0.0); };
    auto row = std::make_unique<cLProf>();
    row->Nom = field(0).toString();
    bool ok = false;
    row->Type = field(1).toInt(&ok);
    if (!ok) row->Type = tpBandePlani;
    row->Distance = real(2);
    row->Altitude = real(3);
    row->EcartAngle = real(4);
    row->Code2 = field(5).toString();
    row->Code3 = field(6).toString();
    row->Commentaire = field(7).toString();
    return row;
}

/// The text between the first and the second ":" of a line, given the text after the first.
QStringView SecondField(QStringView value) {
    const qsizetype colon = value.indexOf(u':');
    return colon < 0 ? value : value.left(colon);
}

QString RowLine(const cLProf& row) {
    return QStringLiteral("P:") + row.Nom + u'|' + QString::number(row.Type) + u'|' +
           FormatNumber(3, false, row.Distance) + u'|' + FormatNumber(3, false, row.Altitude) +
           u'|' + FormatNumber(4, false, row.EcartAngle) + u'|' + row.Code2 + u'|' + row.Code3 +
           u'|' + row.Commentaire;
}

}  // namespace

QString FichierProfil(const QString& drawingPath, int n) {
    return WithExtension(
        drawingPath, QStringLiteral(".P") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
}

QString MessageLecture(LitResultat result, const QString& path) {
    switch (result) {
        case LitResultat::Lu:
            return {};
        case LitResultat::Absent: {
            if (!QFileInfo::exists(path))
                return QStringLiteral("Fichier ") + path + QStringLiteral(" inconnu !!!");
            QFile file;
            QString reason;  // why it does not open; empty when it failed later
            OpenRegularFile(file, path, reason);
            return ReadFailureMessage(path, reason);
        }
        case LitResultat::Vide:
            return QStringLiteral("Le fichier ") + path + QStringLiteral(" est vide");
        case LitResultat::PasUnProfil:
            break;
    }
    return QStringLiteral("Le fichier ") + path + QStringLiteral(" n'est pas un fichier profil");
}

QString LitCle(const QString& path, const QString& key) {
    QStringList lines;
    if (ReadProfileLines(path, lines) != LitResultat::Lu) return {};
    for (qsizetype i = lines.size() - 1; i > 0; --i) {
        const QString& line = lines[i];
        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0 && line.left(colon).toUpper() == key) return line.mid(colon + 1);
    }
    return {};
}

LitResultat cProf::Lit() {
    Vide();
    QStringList lines;
    if (const LitResultat result = ReadProfileLines(Fic, lines); result != LitResultat::Lu)
        return result;
    std::vector<std::unique_ptr<cLProf>> rows;
    rows.reserve(size_t(lines.size()));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) continue;
        const QString key = line.left(colon).toUpper();
        const QStringView value = QStringView(line).mid(colon + 1);
        if (key == u"P") {
            rows.push_back(ReadRow(value));
        } else if (key == u"NOM") {
            Nom = value.toString();
        } else if (key == u"PROTO") {
            Proto = value.toString();
        } else if (key == u"LIBELLE") {
            Libelle = value.toString();
        } else if (key == u"DESSIN") {
            Dessin = value.toString();
        } else if (key == u"NUMERO") {
            Numero = SecondField(value).toInt();
        } else if (key == u"FORMAT") {
            Format = TextToFloat(SecondField(value).toString(), 0.0);
        }
    }
    PrendLignes(std::move(rows));
    Signale();
    return LitResultat::Lu;
}

bool cProf::Ecrit() {
    QStringList lines;
    lines.reserve(Count() + 9);
    lines << kMagic << QStringLiteral("Nom:") + Nom
          << QStringLiteral("Numero:") + QString::number(Numero) << QStringLiteral("Fic:") + Fic
          << QStringLiteral("Proto:") + Proto << QStringLiteral("Libelle:") + Libelle
          << QStringLiteral("Dessin:") + Dessin << QStringLiteral("Format:") + FormatGeneral(Format)
          << QStringLiteral("PROFIL :");
    for (const auto& row : m_lignes) lines << RowLine(*row);
    QString error;
    if (WriteTextLines(Fic, lines, &error)) return true;
    ShowInformation(WriteFailureMessage(Fic, error));
    return false;
}
