#pragma once
// One published state of the guidance tables. A snapshot never changes: a load builds the
// next one beside it, so a reader keeps identical texts for as long as it holds its own.
#include <memory>

#include "engine/guidance/Forward.h"

struct ZiduvavTables {
    std::shared_ptr<const GuidanceTextMap> generalProperties = std::make_shared<const GuidanceTextMap>();
    // SOA, SpokenDistances and RouteNumbers merged; the earliest file's text wins.
    std::shared_ptr<const GuidanceTextMap> phraseTexts = std::make_shared<const GuidanceTextMap>();
    std::shared_ptr<const GuidanceTextMap> sodTexts = std::make_shared<const GuidanceTextMap>();
    std::shared_ptr<const StreetDirectionList> streetDirections = std::make_shared<const StreetDirectionList>();
};
