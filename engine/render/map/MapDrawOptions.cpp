/*
 * Creates the shared option record with its frame resources and passes label font and reset calls
 * on to the label placer.
 */
#include "engine/render/map/MapDrawOptions.h"

#include <new>

MapDrawOptions::MapDrawOptions() : resources(new (std::nothrow) MapDrawResources()) {}

void MapDrawOptions::SetLabelFont(const platform::gdi::LogFont& font, uint32_t textColour, uint32_t haloColour) {
    if (resources) resources->labelSet.SetLabelFont(font, textColour, haloColour);
}

void MapDrawOptions::GetLabelFont(platform::gdi::LogFont& font, uint32_t& textColour, uint32_t& haloColour) const {
    if (resources) resources->labelSet.GetLabelFont(font, textColour, haloColour);
}

void MapDrawOptions::ResetLabels() {
    if (resources) resources->labelSet.Clear();
}

MapDrawOptionsPtr CreateMapDrawOptions() {
    auto* options = new (std::nothrow) MapDrawOptions();
    // The resources are allocated without throwing, so a failure shows only as an empty pointer,
    // and the record is then dropped.
    if (options == nullptr || !options->resources) {
        delete options;
        return nullptr;
    }
    return MapDrawOptionsPtr(options);
}
