/*
 * Carries a counted parent result through construction, copying and assignment on top of
 * SearchBase, so a copied search shares its parent result instead of duplicating it.
 */
#include "engine/routing/nearby/NamedSearch.h"

#include <utility>

#include "engine/routing/nearby/GeoResult.h"

NamedSearch::NamedSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : SearchBase(name, level), parentResult_(std::move(parent)) {}

NamedSearch::~NamedSearch() = default;

NamedSearch::NamedSearch(const NamedSearch& other) = default;

NamedSearch& NamedSearch::operator=(const NamedSearch& other) {
    if (this == &other) return *this;
    SearchBase::operator=(other);
    parentResult_ = other.parentResult_;
    return *this;
}
