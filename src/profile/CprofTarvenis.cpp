// The TARVENIS profile reader: a 259-byte header, then big-endian records of 17 bytes up to
// a record whose first byte is 255.
#include "Cprof.h"

#include "app/FileAccess.h"
#include "app/UserInterface.h"

#include <QFileInfo>

namespace {

// The header is skipped unread; records start right after it.
constexpr qsizetype kHeaderSize = 259;
constexpr qsizetype kRecordSize = 17;
constexpr uchar kEndMark = 255;
constexpr uchar kContinuationMark = 253;

// Any record whose type is outside these ranges makes the whole file rejected as not a profile.
bool IsPointType(int type) {
    return type < 10 || (type >= tpBordRoute && type <= tpLimite);
}

// Big-endian: bytes 01 02 03 give 66051.
quint32 Unsigned24(const uchar* p) {
    return quint32(p[0]) << 16 | quint32(p[1]) << 8 | p[2];
}

/// A 3-byte value in thousandths: negative when its first byte is above 240.
double Signed24(const uchar* p) {
    const qint32 raw = qint32(Unsigned24(p));
    // 16777216 is 2^24. Bytes F1 00 00 give 15794176 − 16777216 = −983040, that is −983.040. Raw
    // values from 0x800000 to 0xF0FFFF still read as positive.
    return (p[0] > 240 ? raw - 16777216 : raw) * 0.001;
}

// Record layout: bytes 0–3 distance in mm, 4 type, 5–7 offset or angle, 8–10 name number, 11–13
// altitude, 14 and 15 codes 2 and 3. Byte 16 is the continuation mark; the comment stays empty.
std::unique_ptr<cLProf> RowOf(const uchar* r) {
    auto row = std::make_unique<cLProf>();
    const quint32 mm = quint32(r[0]) << 24 | quint32(r[1]) << 16 | quint32(r[2]) << 8 | r[3];
    row->Distance = mm * 0.001;
    row->Type = r[4];
    row->EcartAngle = Signed24(r + 5);
    row->Nom = QString::number(Unsigned24(r + 8));
    row->Altitude = Signed24(r + 11);
    row->Code2 = QString::number(r[14]);
    row->Code3 = QString::number(r[15]);
    return row;
}

/// Reads the records of data into rows: Lu, PasUnProfil or ErreurLecture.
ImportResultat ReadRecords(const QByteArray& data, std::vector<std::unique_ptr<cLProf>>& rows) {
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    qsizetype pos = kHeaderSize;
    // Returns the next whole record and advances past it. It returns null when fewer than 17 bytes
    // remain.
    const auto next = [&]() -> const uchar* {
        if (data.size() - pos < kRecordSize) return nullptr;
        pos += kRecordSize;
        return bytes + pos - kRecordSize;
    };
    const uchar* r = next();
    while (r && r[0] != kEndMark) {
        if (!IsPointType(r[4])) return ImportResultat::PasUnProfil;
        rows.push_back(RowOf(r));
        // A continuation mark means one byte and one more record follow, and they are skipped.
        if (r[16] == kContinuationMark) pos += 1 + kRecordSize;
        r = next();
    }
    // A non-null r is a record starting with the end mark. Running out of data before one is a
    // read error.
    return r ? ImportResultat::Lu : ImportResultat::ErreurLecture;
}

}  // namespace

// The profile is emptied first, so every failure leaves it empty. Rows are taken only when all
// records read, and each failure is shown to the user.
ImportResultat cProf::ImporteTarvenis(const QString& path) {
    Vide();
    if (!QFileInfo::exists(path)) {
        ShowInformation(QStringLiteral("Fichier ") + path + QStringLiteral(" inconnu"));
        return ImportResultat::Absent;
    }
    QByteArray bytes;
    QString reason;
    if (!ReadWholeFile(path, bytes, reason)) {
        ShowInformation(ReadFailureMessage(path, reason));
        return ImportResultat::Absent;
    }
    std::vector<std::unique_ptr<cLProf>> rows;
    const ImportResultat result = ReadRecords(bytes, rows);
    if (result == ImportResultat::PasUnProfil)
        ShowInformation(QStringLiteral("Ce n'est pas un fichier Profil ABANDON"));
    if (result == ImportResultat::ErreurLecture)
        ShowInformation(QStringLiteral("Erreur de lecture du fichier"));
    if (result == ImportResultat::Lu) PrendLignes(std::move(rows));
    return result;
}
