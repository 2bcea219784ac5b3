#pragma once
// The text by which the stored-target search matches and sorts a stored target: for the
// recent destinations the target's description (up to three display lines joined by
// "\n"), for the favourites its name.
#include <string>

#include "engine/routing/targets/ITargetNameProvider.h"

class TargetDescriptionText : public ITargetNameProvider {
public:
    // No lines give the empty text.
    std::wstring* GetName(std::wstring* out, const ITargetPtr& entry) override;
};

class TargetNameText : public ITargetNameProvider {
public:
    // The empty text for a target without a name.
    std::wstring* GetName(std::wstring* out, const ITargetPtr& entry) override;
};
