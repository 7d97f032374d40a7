// The ".DXF" reader and writer of the engine.
#include "platform/cadengine/dxf/DxfFormat.h"

#include "platform/cadengine/dxf/DxfExport.h"
#include "platform/cadengine/dxf/DxfImport.h"
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/dxf/DxfWriter.h"
#include "platform/cadengine/lcApi.h"

#include "app/UserInterface.h"

namespace {

// The application's extended-data rewriting, null until SetXDataIdRenumber sets it; each read
// passes the hook as it stands at that moment.
XDataIdRenumber gRenumber = nullptr;

bool ReadDxf(lcHandle hDrw, const QString& fileName) {
    dxf::Document doc;
    dxf::ReadReport report;
    if (!dxf::ReadDocumentFile(fileName, doc, report)) {
        lcSetError(LC_ERR_FILE_FORMAT, QStringLiteral("%1 : %2").arg(fileName, report.error));
        return false;
    }
    const bool events = lcEventsEnable(false);  // no AddEntity event per entity of the file
    try {
        dxf::ImportDocument(doc, hDrw, report, gRenumber);
    } catch (const std::bad_alloc&) {
        lcEventsEnable(events);
        throw;
    }
    lcEventsEnable(events);
    // Whatever the reading left out or changed is shown once, after the whole import; a read with
    // nothing to report shows nothing.
    if (const QString message = report.message(); !message.isEmpty()) ShowInformation(message);
    return true;
}

bool WriteDxf(lcHandle hDrw, const QString& fileName) {
    QString error;
    // The export's count of skipped kinds is not asked for here; only a failed write sets an
    // engine error.
    if (dxf::WriteDocumentFile(dxf::ExportDrawing(hDrw), fileName, &error)) return true;
    lcSetError(LC_ERR_FILE_OPEN, error);
    return false;
}

}  // namespace

void SetXDataIdRenumber(XDataIdRenumber renumber) {
    gRenumber = renumber;
}

bool RegisterDxfFormat() {
    return lcRegisterFileFormat(QStringLiteral(".DXF"), ReadDxf, WriteDxf);
}
