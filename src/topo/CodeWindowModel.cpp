// The code window's rules and files.
#include "CodeWindowModel.h"

#include "Ctopo.h"
#include "app/AppContext.h"
#include "app/TableExport.h"
#include "app/TextFile.h"
#include "app/Tools.h"

#include <QFileInfo>

namespace {

enum class ExportKind { CodeFile, Spreadsheet, Document, Html };

struct ExportType {
    const char* extension;
    const char* alias;  ///< another extension the user may type for this type
    ExportKind kind;
};

// In the order of the export filter; the first one serves names of no known type.
constexpr ExportType kExportTypes[] = {
    {".CD1", "", ExportKind::CodeFile},         {".CD2", "", ExportKind::CodeFile},
    {".CD3", "", ExportKind::CodeFile},         {".TXT", "", ExportKind::CodeFile},
    {".XLSX", ".XLS", ExportKind::Spreadsheet}, {".DOC", ".RTF", ExportKind::Document},
    {".HTM", ".HTML", ExportKind::Html},
};

/// The type of the filter chosen (from 1); for a dialog that could not tell, the type of the
/// typed extension, else the first.
const ExportType& exportTypeOf(const SaveChoice& choice) {
    // Filter numbers count from 1 in kExportTypes order, so filter 5 gives ".XLSX". kExportFilter
    // must list its types in this order.
    if (choice.filter >= 1 && choice.filter <= int(std::size(kExportTypes)))
        return kExportTypes[choice.filter - 1];
    // The suffix always starts with '.', so the empty aliases never match. "codes.rtf" gives the
    // Document type; "codes.csv" and a name without a suffix fall back to ".CD1".
    const QString suffix = u'.' + QFileInfo(choice.path).suffix();
    for (const ExportType& type : kExportTypes)
        if (suffix.compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0 ||
            suffix.compare(QLatin1String(type.alias), Qt::CaseInsensitive) == 0)
            return type;
    return kExportTypes[0];
}

TextTable textTable(const QList<CodeRow>& rows) {
    // Cell 0 (the fixed column) is dropped. The first row becomes the table header and the rest
    // become its rows.
    TextTable table{QStringLiteral("Codes"), {}, {}};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList cells{rows[r][1], rows[r][2], rows[r][3]};
        if (r == 0)
            table.header = cells;
        else
            table.rows << cells;
    }
    return table;
}

bool writeExport(const QString& path, ExportKind kind, const QList<CodeRow>& rows, QString* error) {
    switch (kind) {
        case ExportKind::CodeFile:
            // Exports of the code-file kind use the same layout and encoding as Save.
            return WriteCodeFile(path, rows, error);
        case ExportKind::Spreadsheet:
            return WriteXlsxTable(path, textTable(rows), error);
        case ExportKind::Document:
            return WriteRtfTable(path, textTable(rows), error);
        case ExportKind::Html:
            return WriteHtmlTable(path, textTable(rows), error);
    }
    return false;
}

// The rows of the standard file of table, header row first; none when it is missing.
QList<CodeRow> standardRows(int table) {
    QList<CodeRow> rows;
    const QString path = StandardCodeFile(table);
    // A missing file or a failed read gives no rows. Row 0 is the file's header row.
    if (!path.isEmpty() && QFileInfo::exists(path)) ReadCodeFile(path, rows);
    return rows;
}

}  // namespace

// Filters are "description|pattern" pairs.
const QString CodeWindowModel::kBrowseFilter = QStringLiteral(
    "Fichiers Code 1 (*.CD1)|*.CD1|Fichiers Code 2 (*.CD2)|*.CD2|Fichiers Code 3 (*.CD3)|*.CD3");

const QString CodeWindowModel::kExportFilter = QStringLiteral(
    "Fichier CODE 1 (*.CD1)|*.CD1|Fichier CODE 2 (*.CD2)|*.CD2|Fichiers CODE 3 (*.CD3)|*.CD3|"
    "Fichiers Texte (*.TXT)|*.TXT|Fichier EXCEL (*.XLSX)|*.XLSX|FichierWORD  (*.DOC)|*.DOC|"
    "Fichier HTML (*.HTM)|*.HTM");

CodeWindowModel::CodeWindowModel(QObject* parent) : QObject(parent) {}

QStringList CodeWindowModel::TypeChoices() {
    return {QStringLiteral("Code 1"), QStringLiteral("Code 2"), QStringLiteral("Code 3")};
}

bool CodeWindowModel::loadIntoGrid(const QString& path) {
    // Reports a read failure to the user. The grid keeps its contents, as Load leaves it.
    if (m_grid.Load(path)) return true;
    ShowInformation(ReadFailureMessage(path));
    return false;
}

void CodeWindowModel::ChooseType(int table) {
    // Table numbers other than 1, 2 or 3 are ignored.
    if (table < 1 || table > 3) return;
    m_type = table;
    // The standard path becomes the file name even when the file is missing. The grid then keeps
    // only the default header, and Ok writes to that path.
    m_fileName = StandardCodeFile(table);
    m_grid.Clear();
    if (QFileInfo::exists(m_fileName)) loadIntoGrid(m_fileName);
    emit stateChanged();
}

void CodeWindowModel::ChooseFile(const QString& path) {
    // A cancelled dialog (empty path), a path that is not a file, or an unreadable file keeps the
    // previous file name and grid.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !loadIntoGrid(path)) return;
    m_fileName = path;
    emit stateChanged();
}

void CodeWindowModel::BrowseFile() {
    // The dialog opens in the current file's folder, or in the general folder when there is no
    // file yet.
    const QString folder = m_fileName.isEmpty() ? GeneralFolder() : QFileInfo(m_fileName).path();
    ChooseFile(
        Ui().AskOpenFile(QStringLiteral("Ouverture d'une Table de CODES"), folder, kBrowseFilter));
}

bool CodeWindowModel::DeleteRow(int row) {
    if (row < 0 || row >= m_grid.rowCount()) return false;
    if (AskYesNo(QStringLiteral("On supprime cette ligne ?")) != kYes) return false;
    // The row is removed only after the user confirms.
    return m_grid.removeRow(row);
}

bool CodeWindowModel::Ok() {
    if (m_fileName.isEmpty()) Export();
    // With a file name, the grid is saved there. A failed save returns false before the store
    // reloads its code tables.
    if (!m_fileName.isEmpty()) {
        QString error;
        if (!m_grid.Save(m_fileName, &error)) {
            ShowInformation(WriteFailureMessage(m_fileName, error));
            return false;
        }
    }
    if (m_store) m_store->LoadCodeTables();
    return true;
}

bool CodeWindowModel::Export() {
    const SaveChoice chosen = Ui().AskSaveFile(
        QStringLiteral("Enregistrement d'une Table de CODES"), m_fileName, kExportFilter);
    if (chosen.path.isEmpty()) return false;
    const ExportType& type = exportTypeOf(chosen);
    // The path takes the chosen type's extension. Choosing the Excel filter with "codes.xls"
    // writes with ".XLSX".
    const QString path = WithExtension(chosen.path, QLatin1String(type.extension));
    // The dialog asked about the name it gave; a name we changed may hide another file.
    if (path != chosen.path && QFileInfo::exists(path) &&
        AskYesNo(QStringLiteral("Le fichier %1 existe déjà.\nOn le remplace ?").arg(path)) != kYes)
        return false;
    QString error;
    // The export writes the header row and the data rows as Rows() gives them.
    if (!writeExport(path, type.kind, m_grid.Rows(), &error)) {
        ShowInformation(WriteFailureMessage(path, error));
        return false;
    }
    return true;
}

void CodeWindowModel::FillCodeList(int table, QStringList& list) {
    list.clear();
    // Rows with an empty "No" are skipped. Each item reads "No - Commentaires". The header row is
    // not skipped, so when its "No" cell is filled it becomes the first item.
    for (const CodeRow& row : standardRows(table))
        if (!row[1].isEmpty()) list << row[1] + QStringLiteral(" - ") + row[3];
}

CodeChoiceList CodeWindowModel::CodeChoices(int table, const QString& current) {
    // Item 0 is an empty entry, and it stays selected when nothing matches.
    CodeChoiceList choices{{QString()}, 0};
    const QString key = current.left(2);
    for (const CodeRow& row : standardRows(table)) {
        if (row[1].isEmpty()) continue;
        // The key is the first two characters of current and is compared with both the Code and
        // the No. The index is taken before the append, so it points at the item added next. A
        // later match replaces an earlier one: with key "AR" and the third listed row's Code "AR",
        // selected is 3.
        if (row[2] == key || row[1] == key) choices.selected = int(choices.items.size());
        choices.items << row[1] + QStringLiteral(" - ") + row[3];
    }
    return choices;
}
