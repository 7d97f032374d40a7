// Supports and line equipment on the sheet: supports with their texts, crossarms,
// attachments, pylon tops, overflown points, road edges, fences, hedges, side profiles.
#include "CprofDessin.h"

void cProfDessin::Pylones() {}
void cProfDessin::Armements() {}
void cProfDessin::Sommets() {}
void cProfDessin::Accrochages() {}
void cProfDessin::PointsHauts() {}
void cProfDessin::AuDessus() {}
void cProfDessin::Routes() {}
void cProfDessin::Clotures() {}
void cProfDessin::Haies() {}
void cProfDessin::ContreProfils() {}
