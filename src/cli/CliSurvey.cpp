// Survey files read for the command line.
#include "CliSurvey.h"

#include "CliConversion.h"
#include "app/Tools.h"
#include "app/UserInterface.h"
#include "topo/ImportCorrections.h"
#include "topo/ImportTable.h"

#include "topo/FieldCodes.h"
#include "topo/ImportSettings.h"
#include "topo/SurveyImport.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// "tab", "blanc", "espace" and " " are named forms; any other single character is the separator
// itself, and a longer text is refused with separator left untouched.
bool takeSeparator(const QString& text, QChar& separator) {
    if (text == u"tab")
        separator = u'\t';
    else if (text == u"blanc" || text == u"espace" || text == u" ")
        separator = u' ';
    else if (text.size() == 1)
        separator = text[0];
    else
        return false;
    return true;
}

// Every comma-separated part must read as a whole number of at least 1: " 8, 12" gives 8 and 12,
// while "8,,10" fails on the empty part, after 8 was already appended.
bool takeWidths(const QString& text, QList<int>& widths) {
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int w = part.trimmed().toInt(&ok);
        if (!ok || w < 1) return false;
        widths << w;
    }
    return true;
}

bool isNumber(const QString& text) {
    // Empty text is no number; otherwise the NaN default of TextToFloat tells unreadable text
    // apart.
    return !text.isEmpty() && !std::isnan(TextToFloat(text, std::nan("")));
}

bool takeCorrections(CliArgs& cli, SurveyOptions& o, QString& problem) {
    // Every correction option is removed from cli before any check, so a failed check does not
    // leave them behind for positional() to call unknown.
    o.shiftZ = cli.option(QStringLiteral("--shift-z"));
    const QString translate = cli.option(QStringLiteral("--translate"));
    o.fromSystem = cli.option(QStringLiteral("--from"));
    o.codesFile = cli.option(QStringLiteral("--codes"));
    o.toSystem = cli.option(QStringLiteral("--to-sys"));
    if (!translate.isEmpty()) {
        // "10,-5" gives X "10" and Y "-5"; section(u',', 1) keeps all the later fields, so "1,2,3"
        // gives Y "2,3" as one text.
        o.translateX = translate.section(u',', 0, 0);
        o.translateY = translate.section(u',', 1);
    }
    // A translation without a comma leaves Y empty, which isNumber refuses.
    if ((!o.shiftZ.isEmpty() && !isNumber(o.shiftZ)) ||
        (!translate.isEmpty() && (!isNumber(o.translateX) || !isNumber(o.translateY)))) {
        problem = QStringLiteral("décalage illisible");
        return false;
    }
    // Either both systems are given or neither is; one alone is a problem.
    if (o.fromSystem.isEmpty() != o.toSystem.isEmpty()) {
        problem = QStringLiteral("--from et --to-sys vont ensemble");
        return false;
    }
    return true;
}

/// The corrections the options ask for, in the order of the correction pages.
bool applyCorrections(ImportTable& table, const SurveyOptions& o) {
    // The steps run in a fixed order: change of system, altitude shift, translation. The first one
    // that fails ends the chain.
    if (!o.fromSystem.isEmpty()) {
        CliConversion c;
        // Short-circuit order: load the conversions, select the pair, convert the table; any
        // failure returns false with no message from this function.
        if (!c.Load() || !c.Select(o.fromSystem, o.toSystem) ||
            !ConvertImportTable(table, c.conversion, o.fromSystem, o.toSystem))
            return false;
    }
    if (!o.shiftZ.isEmpty()) {
        ZShiftTable z(table);
        z.SetValidated(o.shiftZ);
        if (!z.Apply()) return false;
    }
    if (!o.translateX.isEmpty()) {
        TranslationTable t(table);
        t.SetValidated(o.translateX, o.translateY);
        if (!t.Apply()) {
            // Only this failure gets a message here.
            ShowInformation(QStringLiteral("La translation demande des colonnes X et Y"));
            return false;
        }
    }
    return true;
}

// Skipped and Layout notes print alike; the return after the switch covers a value outside the
// listed kinds.
QString noteKind(ImportNote::Kind kind) {
    switch (kind) {
        case ImportNote::Kind::Skipped:
        case ImportNote::Kind::Layout:
            return QStringLiteral("ignorée");
        case ImportNote::Kind::Refused:
            return QStringLiteral("REFUSÉE");
        case ImportNote::Kind::Remark:
            return QStringLiteral("remarque");
    }
    return {};
}

}  // namespace

bool SurveyOptions::Take(CliArgs& cli, QString& problem) {
    // Every option is read out of cli before the checks below, so an early refusal does not leave
    // these options to be called unknown.
    cutting.firstLineTitles = cli.flag(QStringLiteral("--titles"));
    const QString sep = cli.option(QStringLiteral("--sep"));
    const QString widths = cli.option(QStringLiteral("--widths"));
    const QString columnsText = cli.option(QStringLiteral("--columns"));
    const QString first = cli.option(QStringLiteral("--number-from"));
    const QString skip = cli.option(QStringLiteral("--skip"));
    cutting.sheet = cli.option(QStringLiteral("--sheet"));
    prefix = cli.option(QStringLiteral("--prefix"));
    suffix = cli.option(QStringLiteral("--suffix"));
    // The cutting mode follows whichever of "--sep" and "--widths" is given; with neither,
    // cutting.mode keeps its default.
    if (!sep.isEmpty() && !widths.isEmpty()) {
        problem = QStringLiteral("--sep et --widths s'excluent");
        return false;
    }
    if (!sep.isEmpty()) {
        cutting.mode = TextCutting::Mode::Delimited;
        if (!takeSeparator(sep, cutting.separator)) {
            problem = QStringLiteral("séparateur inconnu : ") + sep;
            return false;
        }
    }
    if (!widths.isEmpty()) {
        cutting.mode = TextCutting::Mode::Fixed;
        if (!takeWidths(widths, cutting.widths)) {
            problem = QStringLiteral("largeurs illisibles : ") + widths;
            return false;
        }
    }
    if (!skip.isEmpty()) {
        bool ok = false;
        // Zero is accepted; a negative or unreadable count is refused.
        cutting.skipLines = skip.toInt(&ok);
        if (!ok || cutting.skipLines < 0) {
            problem = QStringLiteral("nombre de lignes à sauter illisible : ") + skip;
            return false;
        }
    }
    // Titles are split on commas as they stand, without trimming.
    if (!columnsText.isEmpty()) columns = columnsText.split(u',');
    if (!takeCorrections(cli, *this, problem)) return false;
    // Any of the three options turns numbering on, so "--prefix P" alone numbers from 1, the
    // default of firstNumber.
    numbering = !first.isEmpty() || !prefix.isEmpty() || !suffix.isEmpty();
    bool ok = true;
    // ok stays true when "--number-from" is absent. An unreadable value fails after the other
    // fields are already filled.
    if (!first.isEmpty()) firstNumber = first.toInt(&ok);
    if (!ok) problem = QStringLiteral("premier numéro illisible : ") + first;
    return ok;
}

std::optional<SurveyCommand> TakeSurveyCommand(CliArgs& cli) {
    SurveyCommand command;
    // The verb must have taken its own options already, since positional() treats any "--" item
    // still left as unknown.
    command.target = cli.option(QStringLiteral("--to"));
    QString problem;
    const bool taken = command.options.Take(cli, problem);
    const QStringList rest = cli.positional();
    // A malformed survey option, a CliArgs fault, any count of sources other than one, or a
    // missing "--to" all end in the usage. When problem is empty, UsageError prints the pending
    // CliArgs fault.
    if (!taken || cli.bad() || rest.size() != 1 || command.target.isEmpty()) {
        UsageError(problem);
        return std::nullopt;
    }
    command.source = rest[0];
    return command;
}

bool LoadSurvey(const QString& src, const SurveyOptions& options, ImportTable& table,
                ImportData& notes) {
    // data is filled locally and reaches notes and table only after the codes have been read, so
    // an earlier failure leaves both of them unchanged.
    ImportData data;
    QString error;
    if (!ReadSurveyFile(src, options.cutting, data, &error)) {
        ShowInformation(error);
        return false;
    }
    if (!options.columns.isEmpty()) data.DropRowsWiderThan(int(options.columns.size()));
    FieldCodes codes;
    const bool ownCodes = !options.codesFile.isEmpty();
    const QString codesPath = ownCodes ? options.codesFile : ImportSettingsPath();
    // An explicit codes file must read. The default settings file is read only when it exists, so
    // its absence is no error.
    if ((ownCodes || QFileInfo::exists(codesPath)) && !codes.Read(codesPath, ownCodes, &error)) {
        ShowInformation(error);
        return false;
    }
    // The notes are moved out, and the counts copied, before data itself is moved into the table.
    notes.notes = std::move(data.notes);
    notes.refused = data.refused;
    notes.skipped = data.skipped;
    table.SetTable(std::move(data));
    // Order of the steps: column titles, then field codes, then numbering, then corrections.
    if (options.columns.isEmpty())
        table.TitleFirstColumns();
    else
        table.SetColumnTitles(options.columns);
    codes.Apply(table);
    if (options.numbering) table.Numeroter(options.prefix, options.firstNumber, options.suffix);
    return applyCorrections(table, options);
}

bool RefuseOnBadLines(const ImportData& notes) {
    // With no refused line nothing is shown, and false lets the caller go on.
    if (notes.refused == 0) return false;
    QString text =
        QStringLiteral("Import refusé, aucun point n'est intégré : ") + notes.FirstRefusal();
    // With 3 refused lines the text names the first one and adds "(2 autre(s) ligne(s) refusée(s),
    // voir --report)".
    if (notes.refused > 1)
        text += QStringLiteral("\n(") + QString::number(notes.refused - 1) +
                QStringLiteral(" autre(s) ligne(s) refusée(s), voir --report)");
    ShowInformation(text);
    return true;
}

QStringList SurveyReport(const ImportTable& table, const ImportData& notes,
                         const std::function<QString(int)>& rowFate) {
    QStringList lines;
    const auto addNote = [&lines](const ImportNote& n) {
        lines << QStringLiteral("ligne ") + QString::number(n.line) + QStringLiteral(" : ") +
                     noteKind(n.kind) + QStringLiteral(" : ") + n.text;
    };
    // next walks the notes in step with the rows, which relies on the notes being ordered by line.
    qsizetype next = 0;
    for (int row = 1; row <= table.Rows(); ++row) {
        const int line = table.SourceLine(row);
        while (next < notes.notes.size() && notes.notes[next].line <= line)
            addNote(notes.notes[next++]);
        const QString problem = table.RowProblem(row);
        QString text = QStringLiteral("ligne ") + QString::number(line);
        if (!problem.isEmpty()) {
            // Only what follows the first " : " of the problem is kept: "a : b : c" gives "b : c".
            lines << text + QStringLiteral(" : ignorée : ") +
                         problem.section(QStringLiteral(" : "), 1);
            continue;
        }
        text += QStringLiteral(" : lue : point « ") +
                table.Cell(row, table.ColumnOf(ImportTable::NatureNo)).toString() +
                QStringLiteral(" »");
        // rowFate is optional; an empty function adds nothing.
        if (rowFate) text += rowFate(row);
        const QString altitude = table.AltitudeProblem(row);
        if (!altitude.isEmpty()) text += QStringLiteral(" ; ") + altitude;
        lines << text;
    }
    while (next < notes.notes.size()) addNote(notes.notes[next++]);
    return lines;
}

void PrintSurveyReport(const ImportTable& table, const ImportData& notes,
                       const std::function<QString(int)>& rowFate) {
    for (const QString& line : SurveyReport(table, notes, rowFate)) PrintLine(line);
}

int DroppedLines(const ImportData& notes, const QStringList& skippedRows) {
    // Only Skipped notes count; Layout, Refused and Remark notes do not.
    const auto dropped = std::count_if(notes.notes.cbegin(), notes.notes.cend(), [](const auto& n) {
        return n.kind == ImportNote::Kind::Skipped;
    });
    return int(dropped + skippedRows.size());
}

int PointsOutOfProfileTypes(const PointList& points) {
    return int(std::count_if(points.cbegin(), points.cend(), [](const auto& p) {
        // Field 2 holds the code tested; an empty code is not counted.
        const QStringView code = p->FieldView(2);
        return !code.isEmpty() && !IsProfileTypeCode(code);
    }));
}

bool BuildSurveyPoints(ImportTable& table, PointList& pending, QStringList& skippedRows) {
    // A false from BuildImportList means no list could be built at all; it is told as a refusal
    // with no point taken.
    if (!table.BuildImportList(pending, &skippedRows)) {
        ShowInformation(QStringLiteral("Import refusé, aucun point n'est intégré"));
        return false;
    }
    // Success needs at least one point; otherwise the first skipped row, when there is one, is
    // quoted in parentheses.
    if (!pending.empty()) return true;
    QString text = QStringLiteral("Import refusé : aucune ligne ne donne de point");
    if (!skippedRows.isEmpty()) text += QStringLiteral(" (") + skippedRows.first() + u')';
    ShowInformation(text);
    return false;
}
