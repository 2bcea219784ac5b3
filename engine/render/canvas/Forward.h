#pragma once
// Forward declarations of the map's GDI object caches and label boxes.
#include <cstdint>

class FontRegistry;
class GdiObjectRef;
class IGdiObjectFactory;
template <class Key>
class KeyedObjectCache;
struct FontKey;
class FontCache;
class LabelBox;
