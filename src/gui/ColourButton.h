// The colour button of the layer tool bar: a 15-pixel square of the drawing's current colour
// (the current layer's when the colour is "ByLayer") and the colour's name; a click opens the
// engine's colour dialog. PickColour lets a panel choose a colour through the same dialog.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QToolButton>

class QLabel;

class ColourButton : public QToolButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent = nullptr);
    /// Shows the current colour of the current drawing (nothing without one).
    void Refresh();
    /// The colour shown in the square (invalid without a drawing).
    QColor Shown() const { return m_shown; }

private:
    void Choose();
    QColor m_shown;
};

/// The colour a drawing's colour text stands for: the current layer's for "ByLayer", black
/// for "ByBlock" or a text that is no colour.
QColor ColourOf(lcHandle drw, const QString& text);

/// The engine's colour dialog started from the panel's colour: the panel's colour, as
/// "r,g,b", becomes the drawing's current colour, the dialog runs, and the panel shows the
/// chosen colour and its name ("ByLayer" and "ByBlock" show black). Nothing without a
/// current document.
void PickColour(QLabel* panel);
