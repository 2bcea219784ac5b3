/*
 * Searches the fake core's call log and hands out target storages. Comparing two IndexOf results
 * shows which call came first.
 */
#include "tests/app/shell/controller/FakeCoreAccess.h"

#include <algorithm>

bool FakeCoreAccess::Called(const std::string& call) const { return IndexOf(call) >= 0; }

int FakeCoreAccess::IndexOf(const std::string& call) const {
    // Matches the whole text, arguments included, and gives the first of repeated calls.
    auto found = std::find(calls.begin(), calls.end(), call);
    return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
}

void FakeCoreAccess::CloseMap() {
    Log("CloseMap");
    if (onCloseMap) onCloseMap();
}

ITargetStoragePtr FakeCoreAccess::CreateTargetStorage(const std::wstring& path) {
    Log("CreateTargetStorage(" + Narrow(path) + ")");
    return storageFactory.Open(path);
}
