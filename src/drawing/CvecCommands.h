// The command list a document routes the engine's command events to. The commands live
// above the drawing layer; the document keeps them behind this interface.
#pragma once

#include "platform/cadengine/lcApi.h"

class cCommandRouter {
public:
    virtual ~cCommandRouter() = default;
    /// Registers the commands not registered yet with the engine window; answers their number.
    virtual int RegisterCommands(lcHandle wnd) = 0;
    /// A command event of the engine: start, finish, mouse down, up and move, text typed.
    virtual void Route(lcEvent& ev) = 0;
};
