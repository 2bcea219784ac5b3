#pragma once
// The data of one small manoeuvre drawing that an advice carries: what kind of picture,
// the direction of the road to take and those of the other roads at the junction (angles
// in degrees, 0 ahead, positive to the right). The guidance fills it; the screen draws it.
#include <cstdint>
#include <memory>
#include <vector>

struct Pictogram {
    int32_t kind = 0;
    float angle = 0.0f;
    // Further roads of the first branch list, or the roundabout's exits passed.
    std::vector<float> armsA;
    // Roads of the second branch list.
    std::vector<float> armsB;
    uint8_t rightHandTraffic = 1;

    bool operator==(const Pictogram&) const = default;
};

// Advices share their drawings; a drawing never changes once made.
using PictogramList = std::vector<std::shared_ptr<const Pictogram>>;
