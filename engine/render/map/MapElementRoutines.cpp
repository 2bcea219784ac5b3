/*
 * Hands a map element to the layer's style sheet and turns the sheet's answer into the drawing
 * pass's request for a second pass.
 */
#include "engine/render/map/MapElementRoutines.h"

#include "engine/render/map/ElementPointIterator.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/style/MapStyleSheet.h"

bool DrawLineElement(const IMapShape& element, IMapLayer& layer, uint32_t pass, uint32_t labelClass) {
    MapStyleSheet* sheet = layer.GetStyleSheet();
    // The answer is inverted: false from the sheet becomes true here. Without a sheet nothing is
    // asked for again.
    return sheet != nullptr && !sheet->DrawLine(layer, element, pass, static_cast<uint16_t>(labelClass));
}

bool DrawPolylineElement(const IMapShape& element, IMapLayer& layer, uint32_t pass, uint32_t labelClass) {
    MapStyleSheet* sheet = layer.GetStyleSheet();
    if (sheet == nullptr) return false;
    ElementPointIterator cursor(element);
    return !sheet->DrawPolyline(layer, element, cursor, pass, static_cast<uint16_t>(labelClass));
}

bool DrawPointElement(const IMapShape& element, IMapLayer& layer) {
    if (MapStyleSheet* sheet = layer.GetStyleSheet()) sheet->DrawPoint(layer, element);
    // Points and areas are finished in one pass, whether or not there is a sheet.
    return false;
}

bool DrawAreaElement(const IMapShape& element, IMapLayer& layer) {
    if (MapStyleSheet* sheet = layer.GetStyleSheet()) sheet->DrawArea(layer, element);
    return false;
}
