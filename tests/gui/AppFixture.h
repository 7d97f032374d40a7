// The main window on a scripted user interface, with the engine started for the whole suite
// and the settings kept apart from the user's.
#pragma once

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "drawing/Cglobal.h"
#include "gui/Application.h"
#include "gui/DocumentWindow.h"
#include "gui/MainWindow.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

class AppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QStandardPaths::setTestModeEnabled(true);
        SetApplicationIdentity();
        QSettings().clear();
        s_engine = std::make_unique<cGlobal>(QStringLiteral(VOLTRACE_BIN_DIR "/"));
    }
    static void TearDownTestSuite() { s_engine.reset(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->SetDossierEditor([this](lcHandle drw, bool isNew) {
            dossierCalls << isNew;
            captions << window->ActiveDocument()->windowTitle();
            if (!dossierAccepted) return false;
            if (isNew) lcPropPutStr(drw, LC_PROP_DRW_FILENAME, dir.path(QStringLiteral("N.LCD")));
            return true;
        });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        QSettings().clear();
    }

    /// A drawing file with one line on layer "L1" and a given dossier number, written by the
    /// engine.
    QString LineDrawing(const QString& name, const QString& number = QStringLiteral("7")) const {
        const OwnedDrawing d;
        lcDrwAddLayer(d, QStringLiteral("L1"), QStringLiteral("1"), nullptr, 0);
        lcBlockAddLine(lcPropGetHandle(d, LC_PROP_DRW_BLOCK), 0, 0, 10, 10);
        lcPropPutStr(d, LC_PROP_DRW_DOSNUMBER, number);
        const QString path = dir.path(name);
        EXPECT_TRUE(lcDrwSave(d, path, true, nullptr));
        return path;
    }
    QAction* Action(const QString& text) const {
        for (QAction* a : window->MenuActions())
            if (a->text() == text) return a;
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    static inline std::unique_ptr<cGlobal> s_engine;
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    std::unique_ptr<MainWindow> window;
    QList<bool> dossierCalls;
    QStringList captions;  ///< of the active document when the dossier is asked for
    bool dossierAccepted = true;
};
