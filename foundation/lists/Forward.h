#pragma once
// Forward declarations of the framework lists.

template <typename T>
class CGUIObjectList;
template <typename T>
class CGUIObjectListIterator;
class StringList;
