#pragma once
// Forward declarations of the name matchers and the address database's view of them.
#include "foundation/pointers/RefCntPtr.h"

class AddressDatabase;
class IStageMatcher;
class IStageMatcherFactory;
class IStageTest;
class NameKey8;
class NameMatcher;
class NextLetterSet;

// 256 bits, one per 8-bit character code or candidate position.
using ByteBitSet = NextLetterSet;

using IStageMatcherPtr = quor::RefCntPtr<IStageMatcher>;
using IStageTestPtr = quor::RefCntPtr<IStageTest>;
