#pragma once
// Forward declarations of the name matchers and the address database's view of them.
#include "foundation/pointers/RefCntPtr.h"

class AddressDatabase;
class IStageMatcher;
class IStageMatcherFactory;
class NameKey8;
class NameMatcher;
class NextLetterSet;

using IStageMatcherPtr = quor::RefCntPtr<IStageMatcher>;
