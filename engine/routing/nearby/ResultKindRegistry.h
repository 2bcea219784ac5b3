#pragma once
// The constructors of the result kinds by kind code. The kinds live above this folder and
// register here at start-up, so that GeoResult::Create and the chain reader can make them.
#include "engine/routing/nearby/Forward.h"

// A new result of the kind code, or null when memory is short.
using ResultKindMaker = GeoResult* (*)(int kind);

// Installs maker (null removes it) for a kind of 0 to 17 and returns the one it replaces;
// other kinds are ignored (null is returned).
ResultKindMaker RegisterResultKind(int kind, ResultKindMaker maker);
// Null for a kind without constructor or outside 0 to 17.
ResultKindMaker FindResultKind(int kind);
