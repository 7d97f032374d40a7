// The shipped symbol library and correspondence table, as the generator builds them.
#pragma once

#include "platform/cadengine/lcApi.h"

class CorrespondenceTable;
class SymbolLibrary;

/// Draws the base symbols, each in the unit square, as blocks of kind 2.
void AddBaseSymbols(lcHandle drw);
/// Adds the composite symbols of the three number ranges, defined over the base symbols.
void AddComposites(lcHandle drw);
/// A standard block (neither base nor composite) for the "Standard" list.
void AddStandardBlocks(lcHandle drw);
/// The list view of the model space: each base symbol framed at height -2.5 x its index.
void AddListView(lcHandle drw);
/// The rows of the shipped correspondence table, with the symbols of the library.
void FillCorrespondence(CorrespondenceTable& table, const SymbolLibrary& library);
