#pragma once
// Drawing settings of the main map: highlight, traffic and route colours and widths, the
// vehicle's place on the screen, the label fonts of day and night and the landmark file.
// Colours are 0x00BBGGRR.
#include <cstdint>
#include <string>

#include "engine/render/control/LabelFontSetting.h"

class MapViewSettings {
public:
    virtual ~MapViewSettings() = default;
    MapViewSettings() = default;
    MapViewSettings(const MapViewSettings&) = default;
    MapViewSettings& operator=(const MapViewSettings&) = default;

    // Highlighted road elements, and the two marker shapes of a picked result.
    uint32_t highlightElementColour = 0x0080FF;
    uint32_t highlightLineColour = 0x0080FF;
    uint32_t highlightSecondColour = 0x252525;
    int16_t highlightElementWidth = 10;
    int16_t highlightLineWidth = 10;
    int16_t highlightSecondWidth = 5;
    uint32_t trafficLineColour = 255;
    uint32_t trafficFillColour = 0;
    int16_t trafficLineWidth = 1;
    uint32_t spareColour = 0xC8FF00;  // carried, not read by the map
    uint32_t routeElementColour = 255;
    int16_t spareWidth = 10;  // carried, not read by the map
    int16_t routeElementWidth = 16;
    // The marker shapes are drawn only while the scale is at most this.
    double highlightMaxScale = 180.0;
    // The vehicle's place in follow mode, as fractions of the screen's width and height.
    float markerOffset2DX = 0.5f;
    float markerOffset2DY = 0.5f;
    float markerOffset3DX = 0.5f;
    float markerOffset3DY = 0.8f;
    LabelFontSetting dayLabelFont;
    LabelFontSetting nightLabelFont;
    std::wstring landmarkFile;
};
