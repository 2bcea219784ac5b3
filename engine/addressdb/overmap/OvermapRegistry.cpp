#include "engine/addressdb/overmap/OvermapRegistry.h"

#include <cwchar>
#include <cwctype>
#include <string>

#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "foundation/errors/ErrorInfo.h"

namespace {

void ReportRegistry(int code, int severity) {
    SetThreadErrorInfo(overmap::kErrorComponent, code, severity, L"", L"", -1);
}

bool SameName(const std::wstring& a, const wchar_t* b) {
    const size_t n = std::wcslen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

}  // namespace

OvermapRegistry::OvermapRegistry(int capacity) : capacity_(capacity) { Refill(); }

void OvermapRegistry::Refill() {
    free_.clear();
    for (int i = capacity_ - 1; i >= 0; --i) free_.push_back(static_cast<uint8_t>(i));
}

int OvermapRegistry::Add(const FileCachePtr& cache, const wchar_t* name, int32_t mode, int32_t mainValue) {
    if (free_.empty()) {
        ReportRegistry(kNoFreeIndex, 2);
        return -1;
    }
    if (name == nullptr) name = L"";
    for (const auto& entry : entries_) {
        if (SameName(entry->GetPath(), name)) {
            ReportRegistry(kAlreadyRegistered, 1);
            return entry->GetIndex();
        }
    }
    const int index = free_.back();
    auto entry = std::make_unique<OvermapEntry>(name, index);
    if (!entry->Open(cache, mode)) {
        ReportOvermapError(index);
        return -1;
    }
    MapDatabase* database = entry->GetDatabase();
    if (database == nullptr || database->GetStoreWord() != mainValue) {
        entry->GetDrawer()->Close();
        ReportRegistry(kNotFound, 1);
        return -1;
    }
    entries_.push_back(std::move(entry));
    free_.pop_back();
    ReportRegistry(kAdded, 0);
    return index;
}

bool OvermapRegistry::RemoveByName(const wchar_t* name) {
    if (name != nullptr) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (SameName((*it)->GetPath(), name)) return RemoveByIndex((*it)->GetIndex());
        }
    }
    ReportRegistry(kNotFound, 1);
    return false;
}

bool OvermapRegistry::RemoveByIndex(int index) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->GetIndex() != index) continue;
        free_.push_back(static_cast<uint8_t>(index));
        entries_.erase(it);
        return true;
    }
    ReportRegistry(kNotFound, 1);
    return false;
}

void OvermapRegistry::Clear() {
    entries_.clear();
    Refill();
}

OvermapEntry* OvermapRegistry::FindByIndex(int index) {
    for (const auto& entry : entries_) {
        if (entry->GetIndex() == index) return entry.get();
    }
    return nullptr;
}

void OvermapRegistry::SetOvermapDrawer(MapDatabase& database, IMapOverlay* drawer) { database.SetOverlay(drawer); }

void OvermapRegistry::ReportOvermapError(int index) {
    const IErrorInfo* info = GetThreadErrorInfo();
    if (info == nullptr) return;
    std::wstring text = L"Overmap Id:" + std::to_wstring(static_cast<unsigned>(index)) + L" ";
    if (info->GetDescription() != nullptr) text += info->GetDescription();
    if (text.size() > kMaxErrorText) text.resize(kMaxErrorText);
    const std::wstring detail = info->GetDetail() != nullptr ? info->GetDetail() : L"";
    SetThreadErrorInfo(info->GetComponent(), info->GetCode(), info->GetSeverity(), text.c_str(), detail.c_str(),
                       info->GetLine());
}
