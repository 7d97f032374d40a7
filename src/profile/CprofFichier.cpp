// The profile file: "KOR PROFIL 1", the header keys, then one "P:" line per row with its
// eight fields separated by "|". Text files as TextFile.h writes them, with CR LF line ends;
// the rows are written straight into the file's bytes.
#include "Cprof.h"

#include "app/TextCodec.h"
#include "app/TextFile.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>

namespace {

const QString kMagic = QStringLiteral("KOR PROFIL 1");

/// Lu with the lines read, or why not.
LitResultat Classe(const QStringList& lines) {
    if (lines.isEmpty()) return LitResultat::Vide;
    return lines.front().contains(kMagic) ? LitResultat::Lu : LitResultat::PasUnProfil;
}

/// Reads a profile file whole: Lu with its lines, or why not.
LitResultat ReadProfileLines(const QString& path, QStringList& lines) {
    if (!QFileInfo(path).isFile() || !ReadTextLines(path, lines)) return LitResultat::Absent;
    return Classe(lines);
}

/// Reads the lines of a profile file before its "PROFIL :" line (all of them without one),
/// leaving the rows unread: Lu with those lines, or why not.
LitResultat ReadProfileHead(const QString& path, QStringList& lines) {
    static const QByteArray kRows = QByteArrayLiteral("\nPROFIL :");
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, reason)) return LitResultat::Absent;
    QByteArray head;
    for (qsizetype end = -1; end < 0;) {
        const QByteArray chunk = file.read(qint64(1) << 16);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) return LitResultat::Absent;
            break;
        }
        const qsizetype from = std::max<qsizetype>(0, head.size() - kRows.size());
        head += chunk;
        end = head.indexOf(kRows, from);
        if (end >= 0) head.truncate(end);
    }
    lines = SplitLines(DecodeTextBytes(head));
    return Classe(lines);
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

/// Appends a text in the file's encoding: false when a character does not fit it.
using AppendText = bool (*)(QByteArray&, QStringView);

/// The bytes of the file, texts appended by append: false when one did not fit.
bool FileBytes(const cProf& prof, const QString& format, AppendText append, QByteArray& out) {
    bool fits = true;
    const auto text = [&](QStringView s) { fits &= append(out, s); };
    const auto line = [&](QStringView key, QStringView value) {
        text(key);
        text(value);
        out += "\r\n";
    };
    char number[kFixedFormSize];
    const auto fixed = [&](int decimals, double value) {
        out.append(number, FormatFixed(decimals, value, number));
        out += '|';
    };
    line(kMagic, {});
    line(u"Nom:", prof.Nom);
    line(u"Numero:", QString::number(prof.Numero));
    line(u"Fic:", prof.Fic);
    line(u"Proto:", prof.Proto);
    line(u"Libelle:", prof.Libelle);
    line(u"Dessin:", prof.Dessin);
    line(u"Format:", format);
    line(u"PROFIL :", {});
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& row = prof.Ligne(i);
        out += "P:";
        text(row.Nom);
        out += '|';
        out.append(number, std::to_chars(number, number + sizeof number, row.Type).ptr - number);
        out += '|';
        fixed(3, row.Distance);
        fixed(3, row.Altitude);
        fixed(4, row.EcartAngle);
        text(row.Code2);
        out += '|';
        text(row.Code3);
        out += '|';
        text(row.Commentaire);
        out += "\r\n";
    }
    return fits;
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

LitResultat cProf::Lit(LitPartie partie) {
    Vide();
    QStringList lines;
    const LitResultat result =
        partie == LitPartie::Entete ? ReadProfileHead(Fic, lines) : ReadProfileLines(Fic, lines);
    if (result != LitResultat::Lu) return result;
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
    const QString format = FormatGeneral(Format);
    // Windows-1252 when every text fits it, else UTF-8 after its mark, as text files are.
    QByteArray bytes;
    bytes.reserve(qsizetype(Count()) * 48 + 512);
    if (!FileBytes(*this, format, AppendCp1252, bytes)) {
        bytes = kUtf8Mark;
        FileBytes(*this, format, AppendUtf8, bytes);
    }
    QString error;
    if (WriteFileAtomically(Fic, bytes, &error)) return true;
    ShowInformation(WriteFailureMessage(Fic, error));
    return false;
}
