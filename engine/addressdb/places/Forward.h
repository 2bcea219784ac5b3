#pragma once
// Forward declarations of the place index.
#include "foundation/pointers/RefCntPtr.h"

class PlaceIndex;
class PlaceResultEnumerator;
class PlaceCodeEnumerator;

using PostalCodeCursorPtr = quor::RefCntPtr<PlaceResultEnumerator>;
using FullPostalCodeCursorPtr = quor::RefCntPtr<PlaceCodeEnumerator>;
