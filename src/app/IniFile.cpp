// Key-by-key initialisation file over SimpleIni, kept in UTF-8 inside.
#include "IniFile.h"

#include "TextFile.h"

#include <QFileInfo>

#define SI_CONVERT_ICU
#include <SimpleIni.h>

// SimpleIni in UTF-8 mode, with one value per key and no multi-line values, matching the UTF-8
// text handed to it.
struct IniFile::Impl {
    CSimpleIniA ini{true, false, false};
};

IniFile::IniFile(QString path) : m_path(std::move(path)), m_impl(std::make_unique<Impl>()) {
    // Writes "key=value" with no blanks around the equals sign.
    m_impl->ini.SetSpaces(false);
    QString text;
    QString reason;
    if (!ReadTextFile(m_path, text, &reason)) {
        // A missing file stays silent and starts empty; an existing file, or a link that points
        // nowhere, records the reason so that save refuses to write it.
        if (QFileInfo(m_path).exists() || QFileInfo(m_path).isSymLink()) m_readError = reason;
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    if (m_impl->ini.LoadData(utf8.constData(), size_t(utf8.size())) < 0) {
        // Reset drops anything half-loaded, so the object reads as empty and save refuses to
        // overwrite the file.
        m_impl->ini.Reset();
        m_readError = QStringLiteral("contenu illisible");
    }
}

IniFile::~IniFile() = default;

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const char* v =
        m_impl->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (!v) return std::nullopt;
    return QString::fromUtf8(v);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    m_impl->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                         value.toUtf8().constData());
}

bool IniFile::save(QString* error) const {
    if (!m_readError.isEmpty()) {
        if (error)
            *error = QStringLiteral("le fichier n'a pas pu être lu (%1) : il n'est pas réécrit")
                         .arg(m_readError);
        return false;
    }
    std::string out;
    if (m_impl->ini.Save(out, false) < 0) {
        if (error) *error = QStringLiteral("format");
        return false;
    }
    // SimpleIni's output is cut into lines without the final empty one or any CR, which leaves
    // line ends to WriteTextLines.
    QStringList lines = QString::fromUtf8(out.data(), qsizetype(out.size())).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return WriteTextLines(m_path, lines, error);
}
