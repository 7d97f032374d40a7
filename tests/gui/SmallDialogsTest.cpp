// The tool panel's small dialogs with keys and clicks: the number dialog refuses text, a
// custom panel is shown and given back, the pop-up keyboard types into the focused field, and
// the coordinate systems menu drives the cursor read-out of a document.
#include "AppFixture.h"

#include "app/Settings.h"
#include "conversion/Conversion.h"
#include "gui/CoordinateMenu.h"
#include "gui/DossierDialog.h"
#include "gui/PopupKeyboard.h"
#include "gui/SmallDialogs.h"
#include "gui/StatusPanels.h"
#include "gui/ToolPanel.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "platform/geoproj/GeoProj.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

/// Runs step on the modal dialog once it shows.
template <typename Step>
void OnDialog(Step step) {
    // The zero-delay timer fires only once an event loop runs, here the modal loop of the dialog
    // opened right after, so OnDialog must be called before the call that shows the dialog; step
    // is copied into the lambda, and what it captures by reference stays alive because the caller
    // is blocked in that loop.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed assertion only leaves this lambda, so nothing closes the dialog and the blocked
        // call keeps waiting.
        ASSERT_TRUE(dialog);
        step(*dialog);
    });
}

// Takes the first button box found in the dialog, which must hold a button of that standard kind.
void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

void Type(QLineEdit* field, const QString& text) {
    // Selecting all and deleting first clears the prefilled text, so keyClicks types the whole
    // entry key by key, through the field's own key handling as a user's typing would.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

}  // namespace

TEST(NumberDialog, RefusesTextUntilANumberIsTyped) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    // Each case gives the typed text, whether Ok closes the dialog and the value then stored: a
    // comma is refused as a decimal separator, exponent form is read, and an empty field is taken
    // as 0.
    const struct {
        const char* typed;
        bool accepted;
        double value;
    } cases[] = {{"abc", false, 0},
                 {"12,5", false, 0},
                 {"12.5", true, 12.5},
                 {"-1e3", true, -1000},
                 {"", true, 0}};
    for (const auto& c : cases) {
        ui.clear();
        // 7 is a sentinel, since a refused entry must leave the caller's variable untouched.
        double result = 7;
        OnDialog([&](QDialog& d) {
            auto& dialog = static_cast<NumberDialog&>(d);
            // The default 3.14159 is shown as "3.14", matching the 2 passed to AskNumber.
            EXPECT_EQ(dialog.Field()->text(), QStringLiteral("3.14"));
            Type(dialog.Field(), QString::fromUtf8(c.typed));
            ClickButton(dialog, QDialogButtonBox::Ok);
            // A refused entry keeps the dialog open, and Cancel then closes it, so those cases
            // return 2.
            EXPECT_EQ(dialog.isVisible(), !c.accepted) << c.typed;
            if (dialog.isVisible()) ClickButton(dialog, QDialogButtonBox::Cancel);
        });
        const int answer =
            AskNumber(QStringLiteral("Hauteur"), QStringLiteral("Valeur"), 2, result, 3.14159);
        EXPECT_EQ(answer, c.accepted ? 1 : 2) << c.typed;
        EXPECT_EQ(result, c.accepted ? c.value : 7) << c.typed;
        // Only a refused entry reports a message; ui.clear() at the top of the loop resets the
        // list for each case.
        EXPECT_EQ(ui.messages(), c.accepted
                                     ? QStringList()
                                     : QStringList{QStringLiteral("Entrez une valeur numérique !")})
            << c.typed;
    }
}

TEST(AskCustom, ShowsThePanelAndGivesItBack) {
    QWidget home;
    // The panel belongs to home, which deletes it at the end of the test.
    auto* panel = new QLineEdit(&home);
    for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        OnDialog([&](QDialog& dialog) {
            // While the dialog runs, the panel is reparented into it and shown.
            EXPECT_TRUE(dialog.isAncestorOf(panel));
            EXPECT_TRUE(panel->isVisible());
            ClickButton(dialog, button);
        });
        const int result = AskCustom(panel, QStringLiteral("Titre"), QStringLiteral("Texte"));
        EXPECT_EQ(result, button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        // After either button the panel is handed back to its first parent, so the second pass
        // finds it there again.
        EXPECT_EQ(panel->parentWidget(), &home);
    }
}

TEST(PopupKeyboard, TypesIntoTheFocusedField) {
    QLineEdit field;
    // The keyboard types into whatever has the focus, so the field must be the focused widget of
    // the active window; waiting for activation keeps the clicks below from racing the window
    // manager.
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();
    PopupKeyboard keyboard;
    keyboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keyboard));
    // Effacer removes the last character: "AZ1" becomes "AZ", then "2.5" follows, giving "AZ2.5".
    for (const char* key : {"A", "Z", "1", "Effacer", "2", ".", "5"})
        QTest::mouseClick(keyboard.Key(QString::fromUtf8(key)), Qt::LeftButton);
    EXPECT_EQ(field.text(), QStringLiteral("AZ2.5"));
}

TEST(CursorText, ShowsConvertedCoordinatesOnlyWhenTheConversionIsOn) {
    geoproj::Library library;
    GeoConversion::CConversion conversion(&library);
    // LoadSystemFile returns 1 when the file is read, and the systems looked up below come from
    // it.
    ASSERT_EQ(conversion.LoadSystemFile(QStringLiteral(VOLTRACE_BIN_DIR "/france.txt")), 1);
    const int lambert93 = conversion.SystemIndex(QStringLiteral("Lambert93"));
    // SystemIndex gives a negative index for a name it does not know.
    ASSERT_GE(lambert93, 0);
    const double x = 652000, y = 6862000;  // near Paris in Lambert 93
    // Without a conversion the raw coordinates are written with three decimals, separated by three
    // spaces.
    EXPECT_EQ(CursorText(nullptr, x, y), QStringLiteral("652000.000   6862000.000"));
    conversion.SourceId = lambert93;
    conversion.SourceName = QStringLiteral("Lambert93");
    conversion.DestinationId = GeoConversion::kWgs84;
    conversion.DestinationName = QStringLiteral("WGS84");
    // The systems are set but OnOff is still 0, so the text stays raw.
    EXPECT_EQ(CursorText(&conversion, x, y), QStringLiteral("652000.000   6862000.000"));
    conversion.OnOff = 1;
    const QString text = CursorText(&conversion, x, y);
    // Near Paris the WGS84 longitude is about 2 degrees and the latitude about 48, each with six
    // decimals after the destination name and two spaces.
    EXPECT_TRUE(text.startsWith(QStringLiteral("WGS84  2."))) << text.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^WGS84  \\d\\.\\d{6}   48\\.\\d{6}$"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
    conversion.DestinationId = lambert93;  // the same system: no conversion
    EXPECT_EQ(CursorText(&conversion, x, y), QStringLiteral("652000.000   6862000.000"));
}

TEST_F(AppTest, TheCoordinatePanelChoosesTheSystemsOfTheDocument) {
    // Uses the build's binary folder as the program folder, the same folder france.txt is loaded
    // from in the test above.
    context.context().workspace.programFolder = QStringLiteral(VOLTRACE_BIN_DIR "/");
    TFGlobal& G = window->Global();
    // With no document open, the click on the cursor panel opens no menu.
    QTest::mouseClick(G.StatusBar()->Panel(StatusPanels::kCursor), Qt::LeftButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    GeoConversion::CConversion& conversion = doc->Conversion();
    conversion.SourceId = conversion.SystemIndex(QStringLiteral("Lambert93"));
    ASSERT_GE(conversion.SourceId, 0);
    // The destination starts at kNone so that the checks below show the menu entry setting it.
    conversion.DestinationId = GeoConversion::kNone;
    QTest::mouseClick(G.StatusBar()->Panel(StatusPanels::kCursor), Qt::LeftButton);
    auto* menu = qobject_cast<CoordinateMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // The source entry of the document is checked and applied at once.
    EXPECT_EQ(conversion.SourceName, QStringLiteral("Lambert93"));
    QAction* checked = nullptr;
    // Keeps the last checked source entry, and the assertion below needs at least one.
    for (QAction* a : menu->Sources()->actions())
        if (a->isChecked()) checked = a;
    ASSERT_TRUE(checked);
    // A source entry reads as the system name, two spaces, an underscore and a description.
    EXPECT_TRUE(checked->text().startsWith(QStringLiteral("Lambert93  _ ")));
    EXPECT_EQ(menu->Destinations()->actions().size(), menu->Sources()->actions().size());
    EXPECT_EQ(menu->Destinations()->actions().at(0)->text(),
              QStringLiteral("WGS84 _ Longitude Latitude"));
    menu->Destinations()->actions().at(0)->trigger();
    EXPECT_EQ(conversion.DestinationId, GeoConversion::kWgs84);
    EXPECT_EQ(conversion.DestinationName, QStringLiteral("WGS84"));
    // OK is the second-to-last menu action; clicking at the centre of its geometry goes through
    // the menu's own mouse handling rather than triggering the action directly.
    QAction* ok = menu->actions().at(menu->actions().size() - 2);
    ASSERT_EQ(ok->text(), QStringLiteral("OK"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ok).center());
    // Accepting with OK switches the conversion on.
    EXPECT_EQ(conversion.OnOff, 1);

    // The read-out of the cursor over the drawing now goes through the conversion.
    QWidget* view = lcWndGetWidget(doc->Window());
    double x = 0, y = 0;
    lcWndCoordToDrw(doc->Window(), 20, 20, &x, &y);
    QTest::mouseMove(view, QPoint(20, 20));
    // A second move one pixel over makes sure the view gets a move with a changed position; the
    // expected text is then computed from the drawing coordinates of that last pixel.
    QTest::mouseMove(view, QPoint(21, 20));
    lcWndCoordToDrw(doc->Window(), 21, 20, &x, &y);
    EXPECT_EQ(G.StatusBar()->Panel(StatusPanels::kCursor)->text(), CursorText(&conversion, x, y));
}

TEST_F(AppTest, DossierButtonsMoveToTheLongitudeAndShowTheKeyboard) {
    ASSERT_TRUE(window->OpenFile(LineDrawing(QStringLiteral("A.LCD"))));
    DossierDialog dialog(true, window.get());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The latitude field is a spin box with eight decimals.
    EXPECT_EQ(dialog.LatitudeField()->decimals(), 8);
    // bLatitudeOk confirms the latitude and moves the focus on to the longitude.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("bLatitudeOk")),
                      Qt::LeftButton);
    EXPECT_TRUE(dialog.LongitudeField()->hasFocus());

    // The keyboard button shows the keyboard only while the switch is on.
    auto* keyboardButton = dialog.findChild<QPushButton*>(QStringLiteral("bClavier"));
    // While the pop-up keyboard switch is off, the button creates no keyboard.
    QTest::mouseClick(keyboardButton, Qt::LeftButton);
    EXPECT_EQ(window->Global().Keyboard(), nullptr);
    window->Global().SetPopupKeyboard(true);
    QTest::mouseClick(keyboardButton, Qt::LeftButton);
    PopupKeyboard* keyboard = window->Global().Keyboard();
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(keyboard->isVisible());
    // Showing the keyboard moves the focus to the number field, which then takes the keys.
    EXPECT_TRUE(dialog.NumberField()->hasFocus());
    for (const char* key : {"4", "2", "B"})
        QTest::mouseClick(keyboard->Key(QString::fromUtf8(key)), Qt::LeftButton);
    EXPECT_EQ(dialog.NumberField()->text(), QStringLiteral("42B"));
}

TEST(DossierFolder, TheChosenFolderIsShownAndRemembered) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    TempDir dir;
    // The general folder is a temporary one for this test.
    context.context().workspace.generalFolder = dir.path();
    const QString chosen = dir.path(QStringLiteral("Dossiers"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    DossierDialog dialog(true);
    dialog.show();
    // The first pass chooses the folder; the second cancels and must leave the same folder, both
    // in the field and in the stored value.
    for (const bool accept : {true, false}) {
        OnDialog([&](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            ASSERT_TRUE(files);
            EXPECT_EQ(files->windowTitle(), QStringLiteral("Sélection d'un répertoire"));
            if (accept) {
                files->setDirectory(chosen);
                files->selectFile(chosen);
                // accept is reached through the meta-object system, which calls the slot whatever
                // its access.
                QMetaObject::invokeMethod(files, "accept");
            } else {
                files->reject();
            }
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("bRepertoire")),
                          Qt::LeftButton);
        // A cancelled choice keeps the folder, and writes it again.
        EXPECT_EQ(QDir(dialog.FolderField()->text()), QDir(chosen));
        // LitTexte reads the stored value from section DOSSIER, key Repert, with an empty default.
        EXPECT_EQ(QDir(LitTexte(QStringLiteral("DOSSIER"), QStringLiteral("Repert"), {})),
                  QDir(chosen));
    }
}

TEST(ToolPanelUserInterface, AsksNumbersWithTheNumberDialog) {
    // The tool panel's interface becomes the current one, so Ui() below reaches it.
    ToolPanelUserInterface ui;
    ScopedContext context(ui);
    for (const bool confirm : {true, false}) {
        OnDialog([&](QDialog& d) {
            auto* dialog = qobject_cast<NumberDialog*>(&d);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Distance"));
            Type(dialog->Field(), QStringLiteral("12.75"));
            ClickButton(*dialog, confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        const std::optional<double> answer =
            Ui().AskNumber(QStringLiteral("Distance"), QStringLiteral("Valeur"), 1, 3);
        EXPECT_EQ(answer, confirm ? std::optional<double>(12.75) : std::nullopt);
    }
}
