// What a drawing says, as lines of text: tables, layouts and every entity with its base
// properties and geometry, so that two drawings compare line by line (IDs left out).
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QStringList>

QStringList DrawingFacts(lcHandle hDrw);
