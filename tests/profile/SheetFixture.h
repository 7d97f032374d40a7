// A drawing, the shipped prototype in a temporary folder, a profile built row by row and
// its sheet drawn with a scripted user: what the sheet tests share.
#pragma once

#include "profile/CprofDessin.h"
#include "profile/CprotoGenere.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/ScopedEngineSetting.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

class SheetTest : public ::testing::Test {
public:
    SheetTest();
    ~SheetTest() override;

    /// Adds a row: number, type, distance, altitude, angle or offset.
    cLProf* Row(const QString& nom, int type, double distance, double altitude, double ecart = 0);
    /// The comparison plane at altitude, before every row, and two end angles around rows.
    void Plane(double altitude) { Row({}, tpPC, -5000, altitude); }
    /// Replaces the drawing by a new empty one.
    void NewDrawing();
    /// Draws the sheet; false when the run stopped.
    bool Draw();

    /// Texts of the sheet, and those whose string is text.
    QList<lcHandle> Texts() const;
    QList<lcHandle> TextsSaying(const QString& text) const;
    /// Entities of the sheet of that type.
    int Count(int type) const;
    double Y(int entry) const { return sheet->Entrees().Ordonnee(entry); }
    /// x of the profile's origin on the sheet (entry 7).
    double X0() const { return sheet->Entrees().Position(epPlan).x(); }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    QString proto;
    const ScopedEngineSetting patterns{LC_PROP_G_HATCHFILE,
                                       QStringLiteral(VOLTRACE_SOURCE_DIR "/data/hatches.pat")};
    std::optional<OwnedDrawing> drawing;
    lcHandle drw = nullptr;  ///< the drawing's handle
    cProf prof;
    std::unique_ptr<cProfDessin> sheet;
    const GenresSupport* genres = nullptr;  ///< given to the sheet when set
    ParametresConducteur conducteur;        ///< the conductors, none unless a test asks
    GardesRequises gardes;
};
