// Routing of the engine's events to the open documents: one callback per event kind finds
// the document an event concerns and runs that document's hooks.
#pragma once

/// Registers the document callbacks of the window, entity-added, selection, property and
/// entity events with the engine (registering again replaces them by the same callbacks).
void RegisterDocumentEvents();
