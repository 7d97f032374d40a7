// Wrappers of drawing objects (layers, line types, text styles, blocks, views) and of the
// drawing itself, and the current object of a kind.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QString>

/// The drawing property that designates the current object of a kind: layers 511, line
/// types 512, text styles 514; 0 for kinds without one (blocks, views).
int CurrentObjectProperty(int kind);

/// Makes the object current in its drawing (the current-object property of its kind);
/// false for kinds without a current object.
bool SetCurrent(lcHandle object);

/// An engine object of a given kind.
class cTable {
public:
    explicit cTable(lcHandle h = nullptr, int kind = 0)
        : m_h(h), m_kind(kind), m_current(CurrentObjectProperty(kind)) {}

    lcHandle Handle() const { return m_h; }
    int Kind() const { return m_kind; }
    /// The drawing property that designates the current object of this kind, or 0.
    int CurrentProperty() const { return m_current; }
    QString Name() const { return lcPropGetStr(m_h, LC_PROP_OBJ_NAME); }

private:
    lcHandle m_h;
    int m_kind;
    int m_current;
};

/// A drawing; the default one is a fresh engine drawing, which the wrapper does not own.
class cDrw : public cTable {
public:
    cDrw() : cDrw(lcCreateDrawing()) {}
    explicit cDrw(lcHandle drw) : cTable(drw, LC_OBJ_DRAWING), m_drw(drw) {}
    lcHandle Drawing() const { return m_drw; }

private:
    lcHandle m_drw;
};
