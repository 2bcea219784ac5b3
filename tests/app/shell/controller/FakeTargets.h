#pragma once
// Targets and target storages for the controller's tests. A fake target's text form is
// "T:" (or "V:" for a target that parses but is not valid) and its address chain, root
// first: "T:0=Germany@7/2=Bavaria@3/9=Main Street". Each element is kind=name, with an
// optional @value stored as the attribute the country (key 0) and federal-state (key 1)
// comparisons read. Any other text does not parse.
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"

// A result chain from the element part of a text form ("0=Germany@7/2=Bavaria"); null for
// a malformed text.
GeoResultPtr MakeResultChain(const std::wstring& elements);
// The element part of a result's chain.
std::wstring ResultChainText(const GeoResultPtr& result);

ITargetPtr MakeFakeTarget();
// A target parsed from its text form (must parse).
ITargetPtr MakeFakeTarget(const std::wstring& text);
std::wstring TextOf(const ITargetPtr& target);

// What a fake storage holds; the test keeps it beyond the storage's handle.
struct FakeStorageState {
    std::vector<std::wstring> entries;  // text forms, front first
    int loads = 0;
    int saves = 0;
    int handles = 0;  // live handles on the storage
};

class FakeStorageFactory {
public:
    // The state of the storage for the path, made on first use.
    FakeStorageState& StateOf(const std::wstring& path);
    ITargetStoragePtr Open(const std::wstring& path);

private:
    std::vector<std::pair<std::wstring, std::unique_ptr<FakeStorageState>>> states_;
};
