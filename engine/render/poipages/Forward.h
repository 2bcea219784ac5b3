#pragma once
// Forward declarations of the POI information page blocks.
class DynamicImageRegistry;
class IPoiPageSource;
class PoiPageBitmapBlock;
class PoiPageElement;
class PoiPageTextBlock;
