#include "platform/registry/Registry.h"

#include <algorithm>
#include <mutex>

#include "platform/files/File.h"

namespace platform {

namespace {

constexpr int64_t kMaxRegistryFileBytes = 4 << 20;
constexpr wchar_t kTemporarySuffix[] = L".tmp";
constexpr wchar_t kDamagedSuffix[] = L".bad";

struct RegistryStore {
    std::mutex mutex;
    bool loaded = false;
    RegistryData data;
};

RegistryStore& Store() {
    // Never destroyed: threads may still read settings while the process exits.
    static RegistryStore* const store = new RegistryStore();
    return *store;
}

bool ReadWholeFile(const std::wstring& path, std::string& out) {
    auto file = File::Open(path, kGenericRead, kShareRead, Creation::OpenExisting);
    if (!file) return false;
    const int64_t size = file->Size();
    if (size < 0 || size > kMaxRegistryFileBytes) return false;
    out.resize(static_cast<size_t>(size));
    uint32_t read = 0;
    return file->Read(out.data(), static_cast<uint32_t>(size), &read) && read == size;
}

std::wstring ParentFolder(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

bool SaveLocked(const RegistryData& data) {
    const std::wstring folder = ParentFolder(kRegistryFile);
    if (!folder.empty() && !DirectoryExists(folder) && !CreateDirectory(folder)) return false;
    const std::wstring temporary = std::wstring(kRegistryFile) + kTemporarySuffix;
    const std::string text = WriteRegistryText(data);
    {
        auto file = File::Open(temporary, kGenericWrite, 0, Creation::CreateAlways);
        if (!file) return false;
        uint32_t written = 0;
        if (!file->Write(text.data(), static_cast<uint32_t>(text.size()), &written) || written != text.size() ||
            !file->Flush()) {
            file.reset();
            DeleteFile(temporary);
            return false;
        }
    }
    return MoveFile(temporary, kRegistryFile);
}

void LoadLocked(RegistryStore& store, bool* damaged) {
    store.data.clear();
    store.loaded = true;
    if (!FileExists(kRegistryFile)) return;
    std::string text;
    std::optional<RegistryData> parsed;
    if (ReadWholeFile(kRegistryFile, text)) parsed = ParseRegistryText(text);
    if (parsed) {
        store.data = std::move(*parsed);
        return;
    }
    CopyFile(kRegistryFile, std::wstring(kRegistryFile) + kDamagedSuffix, false);
    if (damaged) *damaged = true;
}

RegistryStore& LoadedStore(std::unique_lock<std::mutex>& lock) {
    RegistryStore& store = Store();
    lock = std::unique_lock(store.mutex);
    if (!store.loaded) LoadLocked(store, nullptr);
    return store;
}

// Applies `change` to a copy and keeps it only once it is saved.
template <typename Change>
bool ChangeAndSave(Change&& change) {
    std::unique_lock<std::mutex> lock;
    RegistryStore& store = LoadedStore(lock);
    RegistryData copy = store.data;
    if (!change(copy) || !SaveLocked(copy)) return false;
    store.data = std::move(copy);
    return true;
}

}  // namespace

bool RegistrySetValue(const std::wstring& key, const std::wstring& name, const RegistryValue& value) {
    const std::wstring path = NormaliseRegistryPath(key);
    if (path.empty() || name.empty()) return false;
    return ChangeAndSave([&](RegistryData& data) {
        data[path][name] = value;
        return true;
    });
}

bool RegistrySetString(const std::wstring& key, const std::wstring& name, const std::wstring& text) {
    return RegistrySetValue(key, name, RegistryValue{RegistryType::String, text, 0});
}

bool RegistrySetQword(const std::wstring& key, const std::wstring& name, uint64_t number) {
    return RegistrySetValue(key, name, RegistryValue{RegistryType::Qword, {}, number});
}

bool RegistrySetDword(const std::wstring& key, const std::wstring& name, uint32_t number) {
    return RegistrySetValue(key, name, RegistryValue{RegistryType::Dword, {}, number});
}

bool RegistryCreateKey(const std::wstring& key) {
    const std::wstring path = NormaliseRegistryPath(key);
    if (path.empty()) return false;
    {
        std::unique_lock<std::mutex> lock;
        const RegistryStore& store = LoadedStore(lock);
        if (store.data.contains(path)) return true;
    }
    return ChangeAndSave([&](RegistryData& data) {
        data[path];
        return true;
    });
}

std::optional<RegistryValue> RegistryGetValue(const std::wstring& key, const std::wstring& name) {
    std::unique_lock<std::mutex> lock;
    const RegistryStore& store = LoadedStore(lock);
    const auto k = store.data.find(NormaliseRegistryPath(key));
    if (k == store.data.end()) return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

std::optional<std::wstring> RegistryGetString(const std::wstring& key, const std::wstring& name) {
    auto value = RegistryGetValue(key, name);
    if (!value || value->type != RegistryType::String) return std::nullopt;
    return std::move(value->text);
}

std::optional<uint64_t> RegistryGetNumber(const std::wstring& key, const std::wstring& name) {
    const auto value = RegistryGetValue(key, name);
    if (!value || value->type == RegistryType::String) return std::nullopt;
    return value->number;
}

bool RegistryDeleteValue(const std::wstring& key, const std::wstring& name) {
    const std::wstring path = NormaliseRegistryPath(key);
    return ChangeAndSave([&](RegistryData& data) {
        const auto k = data.find(path);
        return k != data.end() && k->second.erase(name) > 0;
    });
}

bool RegistryDeleteKey(const std::wstring& key) {
    const std::wstring path = NormaliseRegistryPath(key);
    if (path.empty()) return false;
    return ChangeAndSave([&](RegistryData& data) {
        const std::wstring prefix = path + L'\\';
        bool found = false;
        for (auto it = data.begin(); it != data.end();) {
            const bool below = it->first.size() > prefix.size() &&
                               EqualsNoCase(it->first.substr(0, prefix.size()), prefix);
            if (EqualsNoCase(it->first, path) || below) {
                it = data.erase(it);
                found = true;
            } else {
                ++it;
            }
        }
        return found;
    });
}

std::vector<std::wstring> RegistrySubKeys(const std::wstring& key) {
    const std::wstring path = NormaliseRegistryPath(key);
    const std::wstring prefix = path.empty() ? std::wstring() : path + L'\\';
    std::unique_lock<std::mutex> lock;
    const RegistryStore& store = LoadedStore(lock);
    std::vector<std::wstring> names;
    for (const auto& entry : store.data) {
        const std::wstring& full = entry.first;
        if (full.size() <= prefix.size() || !EqualsNoCase(full.substr(0, prefix.size()), prefix)) continue;
        std::wstring child = full.substr(prefix.size(), full.find(L'\\', prefix.size()) - prefix.size());
        const bool known = std::any_of(names.begin(), names.end(),
                                       [&](const std::wstring& n) { return EqualsNoCase(n, child); });
        if (!known) names.push_back(std::move(child));
    }
    return names;
}

bool ReloadRegistry() {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    bool damaged = false;
    LoadLocked(store, &damaged);
    return !damaged;
}

}  // namespace platform
