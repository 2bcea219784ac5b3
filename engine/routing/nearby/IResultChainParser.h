#pragma once
// Builds a search result chain from its text form: the first segment's result, each
// following segment the parent of the one before. The search subsystem implements it and
// the navigation core hands it out.
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class IResultChainParser {
public:
    virtual ~IResultChainParser() = default;
    // Null when the text holds no result.
    virtual GeoResultPtr ParseChain(const std::wstring& text, const quor::IntfPtr<IRariDidCoreLink>& coreLink) = 0;
};
