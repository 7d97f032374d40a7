// Finding a window's button by its caption, as the user does.
#pragma once

#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

/// The push button of parent captioned text; a test failure and null when there is none.
inline QPushButton* Button(QWidget* parent, const QString& text) {
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}
