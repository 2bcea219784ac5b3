/*
 * Passes a stored chain text and its core link to GeoResult::ParseChain with a fixed variant, and
 * registers a creator that makes a new parser on every call.
 */
#include "search/results/ResultChainParser.h"

#include <memory>
#include <new>

#include "engine/routing/nearby/GeoResult.h"
#include "navcore/core/CoreCreators.h"

namespace {
// The variant the targets store their destinations with.
constexpr int kStoredVariant = 0;
}  // namespace

GeoResultPtr ResultChainParser::ParseChain(const std::wstring& text, const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return GeoResult::ParseChain(coreLink, text.c_str(), kStoredVariant);
}

void RegisterResultChainParser() {
    // If allocation fails, the creator returns an empty pointer.
    SetResultParserCreator([] { return std::unique_ptr<IResultChainParser>(new (std::nothrow) ResultChainParser()); });
}
