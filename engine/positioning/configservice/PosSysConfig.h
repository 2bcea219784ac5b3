#pragma once
// The positioning modules' configuration service: keeps the sections of the positioning
// configuration file as typed records, loads and saves the file as a whole, and connects
// every section with the modules registered for it. Every operation runs under one
// re-entrant lock; listener calls happen inside it, on the caller's thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/positioning/configservice/ConfigRegistration.h"
#include "engine/positioning/module/IPosSysModule.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"

class ConfigListener;
class ConfigRecord;
class SectionHolder;

// Selects the registration for every section name of a type.
struct AnySection {};
inline constexpr AnySection kAnySection{};

class PosSysConfig : public IPosSysModule {
public:
    // Error codes, recorded as component errc::kPositioningConfig.
    static constexpr int kOk = 0;
    static constexpr int kNotPublished = 2;  // registered without publishing; nothing to unregister
    static constexpr int kDuplicateRegistration = 5;
    static constexpr int kUnknownType = 6;
    static constexpr int kNothingToSave = 7;
    static constexpr int kSectionNotFound = 8;
    static constexpr int kNoSectionName = 9;  // or no connection kind 1 to 4
    static constexpr int kNoHolder = 10;
    static constexpr int kWriteFailed = 11;

    ~PosSysConfig() override;
    PosSysConfig(const PosSysConfig&) = delete;
    PosSysConfig& operator=(const PosSysConfig&) = delete;

    const wchar_t* GetVersion() const override { return L"6.1.0"; }
    const IErrorInfo* GetErrorInfo() const override;

    // The stored section (made with its defaults when missing), then the listeners' values.
    // False only when the record could not be filled.
    [[nodiscard]] bool Get(ConfigRecord& record);
    // Listeners first (they still see the stored values), then the record is merged into
    // its section (made when missing).
    [[nodiscard]] bool Set(const ConfigRecord& record);
    // Replaces every section by those the main section names; true.
    bool Load(const std::wstring& file, const std::wstring& mainSection);
    // Writes every section and its main-section key. False without sections or when a
    // write failed (the file then keeps what it had for that key).
    [[nodiscard]] bool Save(const std::wstring& file, const std::wstring& mainSection);

    // For the default connection section "Default Sensor Gps Serial".
    [[nodiscard]] bool RegisterListener(int32_t type, int32_t connectionKind, ConfigListener* listener, bool publish);
    [[nodiscard]] bool RegisterListener(const std::wstring& name, int32_t type, int32_t connectionKind,
                                        ConfigListener* listener, bool publish);
    // For every section of the type.
    [[nodiscard]] bool RegisterListener(AnySection, int32_t type, int32_t connectionKind, ConfigListener* listener,
                                        bool publish);
    // Removes the listener's registrations that match (name, type).
    [[nodiscard]] bool UnregisterListener(int32_t type, ConfigListener* listener);
    [[nodiscard]] bool UnregisterListener(const std::wstring& name, int32_t type, ConfigListener* listener);

    // A new section for the record with the record merged in, or (FetchNew) the record
    // filled from the new section's defaults.
    [[nodiscard]] bool StoreNew(const ConfigRecord& record);
    [[nodiscard]] bool FetchNew(ConfigRecord& record);
    [[nodiscard]] bool AddSensorSections(const std::wstring& parserSection, const std::wstring& connectionSection,
                                         int32_t connectionKind);
    [[nodiscard]] bool AddMainSections(const std::wstring& file, const std::wstring& mainSection);
    [[nodiscard]] bool FindSection(const ConfigRecord& record);
    [[nodiscard]] bool DoRegisterListener(const std::wstring& name, int32_t type, int32_t connectionKind,
                                          ConfigListener* listener, bool publish);
    [[nodiscard]] bool DoUnregisterListener(const std::wstring& name, int32_t type, ConfigListener* listener);
    // Makes sure the type's default section exists and hands it to its listeners.
    [[nodiscard]] bool Publish(int32_t type, int32_t connectionKind);
    // As Get, without listeners.
    [[nodiscard]] bool Fetch(ConfigRecord& record);

private:
    friend quor::RefCntPtr<PosSysConfig> CreatePosSysConfig();
    PosSysConfig();

    struct Entry {
        uint64_t serial;
        ConfigRegistration registration;
    };
    // Calls every listener registered for (name, type) at the start, in order, unless it
    // was unregistered meanwhile.
    template <class Call>
    void Notify(const std::wstring& name, int32_t type, Call call);
    bool IsRegistered(uint64_t serial) const;
    SectionHolder* Found() const;
    void Append(const quor::RefCntPtr<SectionHolder>& holder);
    static std::wstring ResolveFile(const std::wstring& file);

    mutable RecursiveLock lock_;
    size_t cursor_ = 0;
    std::vector<quor::RefCntPtr<SectionHolder>> sections_;
    std::vector<Entry> registrations_;
    uint64_t nextSerial_ = 1;
    std::map<int32_t, std::wstring> typeKeys_;
};

// Null when memory runs out.
quor::RefCntPtr<PosSysConfig> CreatePosSysConfig();
