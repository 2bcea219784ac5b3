#pragma once
// Forward declarations of the search services' GUI side.
#include "foundation/pointers/CountedPtr.h"

class ISearchManagerLink;
class ISearchRequest;
class IStoredTargetListProvider;
class CoreSearchManagerLink;
class SearchManager;

namespace NavigationManagement {
class CRegisterToCurSearchCmd;
class CRemoveSearchCmd;
class CResumeCurSearchCmd;
class CStopCurSearchCmd;
}  // namespace NavigationManagement

using SearchRequestPtr = CountedPtr<ISearchRequest>;
using SearchManagerPtr = CountedPtr<SearchManager>;
