#pragma once
// Forward declarations of the map view settings.
class LabelFontSetting;
class MapViewSettings;
class SharedMapViewSettings;
