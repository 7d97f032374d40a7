// The question about unsaved changes, asked by the real message box when a drawing closes,
// and Qt's own buttons in French.
#include "AppFixture.h"
#include "ModalWidgets.h"
#include "gui/QtUserInterface.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

/// The application's own message boxes in place of the scripted answers while it lives.
class RealDialogs {
public:
    explicit RealDialogs(QWidget* parent) : m_qt(parent), m_scripted(App().ui) { App().ui = &m_qt; }
    ~RealDialogs() { App().ui = m_scripted; }

private:
    QtUserInterface m_qt;
    UserInterface* m_scripted;
};

QStringList ButtonTexts(const QMessageBox* box) {
    QStringList texts;
    for (const QAbstractButton* b : box->buttons()) texts << b->text();
    texts.sort();
    return texts;
}

}  // namespace

TEST_F(AppTest, TheCloseQuestionOffersSaveDiscardCancelAndEscapeCancels) {
    const QString path = LineDrawing(QStringLiteral("A.LCD"));
    DocumentWindow* doc = window->OpenFile(path);
    ASSERT_TRUE(doc);
    lcPropPutBool(doc->Drawing(), LC_PROP_DRW_MODIFIED, true);
    const RealDialogs real(window.get());

    QStringList offered;
    WhenModal<QMessageBox>(QStringLiteral("EnregistrerModifications"), [&](QMessageBox* box) {
        offered = ButtonTexts(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    Action(QStringLiteral("&Fermer"))->trigger();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Enregistrer"),
                                    QStringLiteral("Ne pas enregistrer")}));
    EXPECT_EQ(window->Documents(), QList<DocumentWindow*>{doc});
    EXPECT_TRUE(lcPropGetBool(doc->Drawing(), LC_PROP_DRW_MODIFIED));

    // Quitting asks the same; "Ne pas enregistrer" lets the application close.
    WhenModal<QMessageBox>(QStringLiteral("EnregistrerModifications"), [](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Ne pas enregistrer"))
                QTest::mouseClick(b, Qt::LeftButton);
    });
    Action(QStringLiteral("&Quitter"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Documents().isEmpty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AppTest, QtsOwnButtonsSpeakFrench) {
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Oui"));
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Non"));
}
