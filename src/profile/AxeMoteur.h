// The axis polylines of a profile in an engine drawing.
#pragma once

#include "AxeDessin.h"
#include "platform/cadengine/lcApi.h"

class AxeMoteur : public AxeDessin {
public:
    explicit AxeMoteur(lcHandle drawing) : m_drawing(drawing) {}

    std::vector<gXY> Sommets(EngineHandle polyline) const override;
    void MarqueAxe(EngineHandle polyline, int n) override;
    EngineHandle RemplaceSommets(EngineHandle axis, int n,
                                 const std::vector<gXY>& vertices) override;
    /// The polyline of the model space whose key is key; null when there is none.
    EngineHandle PolyligneDeCle(int key) const;

private:
    lcHandle ModelSpace() const;
    lcHandle m_drawing;
};
