#include "search/results/ResultChainParser.h"

#include "engine/routing/nearby/GeoResult.h"

namespace {
// The variant the targets store their destinations with.
constexpr int kStoredVariant = 0;
}  // namespace

GeoResultPtr ResultChainParser::ParseChain(const std::wstring& text, const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return GeoResult::ParseChain(coreLink, text.c_str(), kStoredVariant);
}
