#pragma once
// Forward declarations of the map's GDI object caches and label boxes.
class FontRegistry;
class GdiObjectRef;
class IGdiObjectFactory;
template <class Key>
class KeyedObjectCache;
struct FontKey;
class FontCache;
class LabelBox;
struct LabelRect;
struct LabelSize;
