// An engine drawing owned by one scope: created on construction, deleted with the owner on
// every path out of it.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <utility>

class OwnedDrawing {
public:
    /// A new empty drawing (null when the engine is not started).
    OwnedDrawing() : m_drw(lcCreateDrawing()) {}
    ~OwnedDrawing() {
        if (m_drw) lcDeleteDrawing(m_drw);
    }
    OwnedDrawing(OwnedDrawing&& other) noexcept : m_drw(std::exchange(other.m_drw, nullptr)) {}
    OwnedDrawing& operator=(OwnedDrawing&&) = delete;
    OwnedDrawing(const OwnedDrawing&) = delete;
    OwnedDrawing& operator=(const OwnedDrawing&) = delete;

    lcHandle get() const { return m_drw; }
    operator lcHandle() const { return m_drw; }

private:
    lcHandle m_drw;
};
