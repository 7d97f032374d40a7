// The pop-up AZERTY keyboard.
#include "gui/PopupKeyboard.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Builds a floating grid of buttons that types into whichever widget holds the keyboard focus in
// another window. The window and every button refuse the focus, so a click leaves the focus where
// it was, and Type then sends that widget a key press followed by a key release. Each string here
// is one row of character keys, a character's column being its position in the string.
const char* const kRows[] = {"1234567890", "AZERTYUIOP", "QSDFGHJKLM", "WXCVBN.-"};

struct SpecialKey {
    const char* caption;
    int key;
    const char* text;
};

const SpecialKey kSpecial[] = {
    {"Espace", Qt::Key_Space, " "},
    {"Effacer", Qt::Key_Backspace, ""},
    {"Entrée", Qt::Key_Return, "\r"},
};

int KeyOf(QChar c) {
    if (c == u'.') return Qt::Key_Period;
    if (c == u'-') return Qt::Key_Minus;
    return c.unicode();  // digits and capital letters are their own key codes
}

}  // namespace

PopupKeyboard::PopupKeyboard(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setWindowTitle(QStringLiteral("Clavier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    const auto addKey = [this, grid](const QString& caption, int row, int column, int span, int key,
                                     const QString& text) {
        auto* button = new QPushButton(caption, this);
        // The caption doubles as the object name, which is how Key finds a button.
        button->setObjectName(caption);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(32, 32);
        connect(button, &QPushButton::clicked, this, [this, key, text] { Type(key, text); });
        grid->addWidget(button, row, column, 1, span);
    };
    int row = 0;
    for (const char* keys : kRows) {
        const QString line = QString::fromLatin1(keys);
        for (int i = 0; i < line.size(); ++i)
            addKey(line.at(i), row, i, 1, KeyOf(line.at(i)), line.at(i));
        ++row;
    }
    // The special keys sit on the row after the character rows (row 4), each spanning three
    // columns: Espace at column 0, Effacer at 3, Entrée at 6.
    int column = 0;
    for (const SpecialKey& k : kSpecial) {
        addKey(QString::fromUtf8(k.caption), row, column, 3, k.key, QString::fromUtf8(k.text));
        column += 3;
    }
}

QPushButton* PopupKeyboard::Key(const QString& caption) const {
    return findChild<QPushButton*>(caption);
}

void PopupKeyboard::Type(int key, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    // Nothing is sent without a focus widget, or when the focus is inside this keyboard window.
    if (!target || target->window() == this) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}
