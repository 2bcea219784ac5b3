/*
 * Holds one fetched result at a time, the first from construction on; once the query yields null,
 * Next stops asking it and the walk stays ended.
 */
#include "engine/render/mapcontrol/SearchResultIterator.h"

#include "engine/routing/nearby/GeoResult.h"

SearchResultIterator::SearchResultIterator(std::shared_ptr<ISearchResultSource> query) : query_(std::move(query)) {
    if (query_) current_ = query_->FirstResult();
}

bool SearchResultIterator::Next() {
    if (!IsValid()) return false;
    current_ = query_->NextResult();
    return static_cast<bool>(current_);
}

GeoResultPtr SearchResultIterator::Current() const { return current_; }

bool SearchResultIterator::IsValid() const { return query_ != nullptr && static_cast<bool>(current_); }
