#pragma once
// Restores a stored destination's chain for the targets: the chain text read with the result
// kinds registered at start-up.
#include "engine/routing/nearby/IResultChainParser.h"

class ResultChainParser final : public IResultChainParser {
public:
    GeoResultPtr ParseChain(const std::wstring& text, const quor::IntfPtr<IRariDidCoreLink>& coreLink) override;
};

// Lets each navigation core made from now on hand out a parser of its own.
void RegisterResultChainParser();
