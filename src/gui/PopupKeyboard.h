// The pop-up AZERTY keyboard: a small floating window that never takes the focus; each key
// types into the widget that has it.
#pragma once

#include <QWidget>

class QPushButton;

class PopupKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit PopupKeyboard(QWidget* parent = nullptr);
    /// The key of a caption ("A", "1", "Espace", "Effacer", "Entrée"); null when none.
    QPushButton* Key(const QString& caption) const;

private:
    void Type(int key, const QString& text);
};
