/*
 * Lets other headers name these types and pass their pointers around without the full definitions.
 * Candidate sets are held by std::shared_ptr, while cursors travel as reference-counted pointers
 * to their interfaces, so callers need not know the concrete cursor class.
 */
#pragma once
// Forward declarations of the street queries and their cursors.
#include <memory>

#include "foundation/pointers/RefCntPtr.h"

struct QuerySettings;
struct SearchContext;
struct StreetQuery;
struct StreetCandidate;
struct StreetCandidateSet;
class StreetQueryMatchState;
class StreetCandidateWalk;
class IStreetCursor;
class IStreetGroupCursor;
class StreetCursor;
class StreetGroupCursor;
class ElementStreetCursor;
class IStreetSearch;
class IStreetSearchEx;
class INextCharSearch;
class AddressQueries;
class StreetNameFilters;

using StreetCandidateSetPtr = std::shared_ptr<StreetCandidateSet>;
using StreetCursorPtr = quor::RefCntPtr<IStreetCursor>;
using StreetGroupCursorPtr = quor::RefCntPtr<IStreetGroupCursor>;
