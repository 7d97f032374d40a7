// A dxf::Document holding every entity type we write, with tables, blocks, two paper
// layouts, an image and our extended data: the fixture of the writer and reader tests.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"

dxf::Document SampleDocument();
