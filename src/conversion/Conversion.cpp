// The conversion wrapper over our coordinate-system library.
#include "Conversion.h"

#include "app/TextFile.h"
#include "app/Tools.h"
#include "platform/geoproj/GeoProj.h"

#include <QFileInfo>
#include <cstdlib>

namespace GeoConversion {

namespace {
// Name used both for the WGS84 entry and to recognise it when a system is selected.
const QString kWgs84Name = QStringLiteral("WGS84");
const QString kDegree = QStringLiteral("°");
}  // namespace

int CConversion::LoadSystemFile(const QString& path) {
    // Without a library FileName is left unchanged. A missing file still sets FileName, so
    // ListSystems later tries to read it.
    if (!m_library) return 2;
    FileName = path;
    if (!QFileInfo::exists(path)) return 2;
    // The lines are kept so descriptions can be found without reading the library.
    ReadTextLines(path, Lines);
    return m_library->LitFichier(path);
}

QString CConversion::description(const QString& name,
                                 const QHash<QString, qsizetype>& lineOfName) const {
    // Found by its first word: the description is field 3 of the line's first 500 characters, with
    // fields split at double quotes.
    if (const auto it = lineOfName.constFind(name); it != lineOfName.cend())
        return GetField(Lines[*it].left(500), 3, u'"');
    // Otherwise the first line holding the name anywhere is used, read from the name's position
    // onward.
    for (const QString& line : Lines) {
        const qsizetype at = line.indexOf(name);
        if (at >= 0) return GetField(line.mid(at, 500), 3, u'"');
    }
    // With no line at all, the name stands as its own description.
    return name;
}

int CConversion::ListSystems(QList<SystemEntry>& list) {
    if (FileName.isEmpty()) return 0;
    // The file is read again on each call, so edits made since loading are listed.
    ReadTextLines(FileName, Lines);
    list.clear();
    list.append({QStringLiteral("WGS84 _ Longitude Latitude"), kWgs84});
    // Each system's line found once by the name that starts it, not by a search per system.
    QHash<QString, qsizetype> lineOfName;
    // Walking backwards means that, for lines sharing a first word, the earliest line's index is
    // inserted last and kept.
    for (qsizetype i = Lines.size() - 1; i >= 0; --i)
        lineOfName.insert(GetField(Lines[i], 1, u' '), i);
    // Entry i gets identifier i. The returned count leaves out the WGS84 entry added above.
    const int n = m_library ? m_library->Nb_Projection_Active() : 0;
    for (int i = 0; i < n; ++i) {
        const QString name = SystemName(i);
        list.append({name + QStringLiteral("  _ ") + description(name, lineOfName), i});
    }
    return n;
}

QString CConversion::SystemName(int id) const {
    if (id == kWgs84) return kWgs84Name;
    return m_library ? m_library->Nom_Projection_Active(id) : QString();
}

int CConversion::SystemIndex(const QString& name) const {
    const int n = m_library ? m_library->Nb_Projection_Active() : 0;
    // n is 0 without a library, so the library is never touched then.
    for (int i = 0; i < n; ++i)
        if (m_library->Nom_Projection_Active(i) == name) return i;
    return kNone;
}

int CConversion::select(const QString& text, QString& name) const {
    // The text before the first "_" is trimmed: "ABC  _ some text" selects "ABC". A bare name has
    // no "_" and is taken whole.
    name = GetField(text, 1, u'_').trimmed();
    return name == kWgs84Name ? kWgs84 : SystemIndex(name);
}

void CConversion::SelectSource(const QString& text) {
    SourceId = select(text, SourceName);
}

void CConversion::SelectDestination(const QString& text) {
    DestinationId = select(text, DestinationName);
}

int CConversion::ConvertPoint(double a, double b, double& ra, double& rb) {
    m_message.clear();
    // Equal identifiers, including both kNone, return before ra and rb are written.
    if (SourceId == DestinationId) return kSameSystem;
    if (!m_library) return kFailed;
    QString ta = FormatGeneral(a), tb = FormatGeneral(b);
    const bool fromWgs84 = SourceId == kWgs84;
    // Coming from WGS84, both values are sent as degree texts with a degree sign.
    if (fromWgs84) ta += kDegree, tb += kDegree;
    QString r1, r2;
    // From WGS84, a success answers plain numbers at once; otherwise control falls through to the
    // general call below.
    if (fromWgs84 &&
        m_library->Conversion(SourceName, DestinationName, ta, tb, m_message, r1, r2)) {
        ra = TextToFloat(r1, 0);
        rb = TextToFloat(r2, 0);
        return kConverted;
    }
    if (!m_library->Conversion(SourceName, DestinationName, ta, tb, m_message, r1, r2))
        return kFailed;
    const bool toWgs84 = DestinationId == kWgs84;
    // Toward WGS84 the library answers degrees-minutes-seconds texts, read back with ReadDms.
    ra = toWgs84 ? ReadDms(r1) : TextToFloat(r1, 0);
    rb = toWgs84 ? ReadDms(r2) : TextToFloat(r2, 0);
    return kConverted;
}

std::size_t CConversion::ConvertPoints(std::span<std::pair<double, double>> points) {
    m_message.clear();
    // Answers 0 and leaves the points untouched.
    if (SourceId == DestinationId || !m_library) return 0;
    // A failure on the third point answers 2, with the first two converted and the rest unchanged.
    if (SourceId == kWgs84 || DestinationId == kWgs84) {
        // Degrees travel as texts, in degrees-minutes-seconds on the way back.
        for (std::size_t i = 0; i < points.size(); ++i) {
            // ConvertPoint reads a and b into texts before writing them, so the same variables
            // serve as input and output.
            auto& [a, b] = points[i];
            if (ConvertPoint(a, b, a, b) != kConverted) return i;
        }
        return points.size();
    }
    // The numbers as their texts would carry them, both ways.
    const auto asText = [](double& v) {
        char text[kGeneralFormSize];
        v = TextToFloat(text, text + FormatGeneral(v, text), 0);
    };
    for (auto& [a, b] : points) asText(a), asText(b);
    const std::size_t done = m_library->Conversion(SourceName, DestinationName, points, m_message);
    // Only the points the library reports as converted are rounded back.
    for (auto& [a, b] : points.first(done)) asText(a), asText(b);
    return done;
}

double ReadDms(const QString& text) {
    const qsizetype deg = text.indexOf(u'°');
    // Minutes end at the first quote after the degree sign, and seconds at the next one.
    const qsizetype first = text.indexOf(u'\'', deg + 1);
    const qsizetype second = text.indexOf(u'\'', first + 1);
    bool ok = false;
    // When the degrees do not parse, ok stays false and they add 0.
    const int degrees = deg < 0 ? 0 : text.left(deg).trimmed().toInt(&ok);
    const double minutes = TextToFloat(text.mid(deg + 1, first - deg - 1).trimmed(), 0);
    // Seconds are 0 unless both quotes are present.
    const double seconds = first < 0 || second < 0
                               ? 0
                               : TextToFloat(text.mid(first + 1, second - first - 1).trimmed(), 0);
    // The sign stands before the degrees, for the whole value: west of Greenwich "-4°30'"
    // is -4.5, not -4 + 0.5.
    double value = (ok ? std::abs(degrees) : 0) + (minutes + seconds / 60) / 60;
    // Trace "-4°30'": degrees -4, minutes 30, no seconds, so 4 + 30/60 = 4.5, then negated by the
    // leading "-" to -4.5.
    if (text.trimmed().startsWith(u'-') && value >= 0) value = -value;
    return value;
}

}  // namespace GeoConversion
