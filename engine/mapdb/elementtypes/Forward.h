#pragma once
// Forward declarations of the element-type index.
class IElementTypeEntry;
class ElementTypeEntry;
class ElementTypeIndex;
