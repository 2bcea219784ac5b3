/*
 * Keeps sections in memory as a list of holders and moves records between that list, the file and
 * the registered listeners. Get and Set search the list and let the factory make a holder when
 * none matches. Load rebuilds the list from the names in the file, then reads the holders and
 * publishes default sections on the way; Save walks the same list back to the file. FindSection
 * leaves its hit in cursor_ for Found, so the two belong under one hold of the lock. Operations
 * call one another and listeners may call back, which is why the lock must be re-entrant.
 */
#include "engine/positioning/configservice/PosSysConfig.h"

#include <algorithm>
#include <new>

#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/MakeConfigRecord.h"
#include "engine/positioning/config/NumberedKey.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/configservice/ConfigListener.h"
#include "engine/positioning/configservice/SectionHolder.h"
#include "engine/positioning/configservice/SectionHolderFactory.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/profile/Profile.h"
#include "foundation/profile/ProfilePaths.h"

namespace {

constexpr int kSeverityNote = 1;
constexpr int kSeverityError = 2;

// Replaces the calling thread's error info, so GetErrorInfo has to be called on the thread that
// ran the operation.
void Record(int code, int severity) {
    SetThreadErrorInfo(errc::kPositioningConfig, code, severity, L"", L"", -1);
}

}  // namespace

quor::RefCntPtr<PosSysConfig> CreatePosSysConfig() {
    return quor::RefCntPtr<PosSysConfig>(new (std::nothrow) PosSysConfig());
}

// Sensors have no entry here, since Save lists them under numbered keys. The parser and connection
// entries are only tested for presence, in AddSensorSections.
PosSysConfig::PosSysConfig()
    : typeKeys_{{kConfigRecordIni, possys::kKeyIni},
                {kConfigRecordPositioner, possys::kKeyPositioner},
                {kConfigRecordMapMatcher, possys::kKeyMapMatcher},
                {kConfigRecordSimulation, possys::kKeySimulation},
                {kConfigRecordParser, possys::kKeyParser},
                {kConfigRecordConnection, possys::kKeyConnectionType}} {
    Record(kOk, kSeverityNote);
}

// Defined here because the header only forward-declares SectionHolder, while destroying the list
// needs the full type.
PosSysConfig::~PosSysConfig() = default;

const IErrorInfo* PosSysConfig::GetErrorInfo() const { return GetThreadErrorInfo(); }

std::wstring PosSysConfig::ResolveFile(const std::wstring& file) {
    const std::wstring defaultName = possys::kFileName;
    // A case-sensitive prefix test: a name that begins with the default file name resolves to that
    // file beside the program, and whatever follows the prefix is dropped. Other names are used as
    // given.
    if (file.compare(0, defaultName.size(), defaultName) == 0) return MakeProgramRelativePath(defaultName);
    return file;
}

template <class Call>
void PosSysConfig::Notify(const std::wstring& name, int32_t type, Call call) {
    // A listener may register or unregister from inside its call: walk a list of the
    // registrations as they were, skipping those that are gone by their turn.
    std::vector<std::pair<uint64_t, ConfigListener*>> due;
    for (const Entry& entry : registrations_) {
        // A listener registered both by name and for every section of the type has two entries
        // here and is called twice.
        if (entry.registration.listener != nullptr && entry.registration.Matches(name, type)) {
            due.emplace_back(entry.serial, entry.registration.listener);
        }
    }
    for (const auto& [serial, listener] : due) {
        // Checked by serial, not by pointer. If a listener with serial 3 is removed during an
        // earlier call and registered again as 7, serial 3 is gone and 7 is not in the list, so it
        // is not called in this round.
        if (IsRegistered(serial)) call(*listener);
    }
}

bool PosSysConfig::IsRegistered(uint64_t serial) const {
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [serial](const Entry& entry) { return entry.serial == serial; });
}

// Valid only straight after FindSection returned true; after a miss cursor_ equals the list size.
// The list keeps ownership of the holder.
SectionHolder* PosSysConfig::Found() const { return sections_[cursor_].Get(); }

void PosSysConfig::Append(const quor::RefCntPtr<SectionHolder>& holder) { sections_.push_back(holder); }

bool PosSysConfig::Get(ConfigRecord& record) {
    RecursiveLockGuard guard(lock_);
    // The stored values go in first so that listeners can adjust them. The result tells only
    // whether this step worked; what the listeners return is ignored.
    const bool filled = Fetch(record);
    Notify(record.GetSectionName(), record.GetRecordType(),
           [&record](ConfigListener& listener) { (void)listener.QueryConfig(record); });
    return filled;
}

bool PosSysConfig::Set(const ConfigRecord& record) {
    RecursiveLockGuard guard(lock_);
    Notify(record.GetSectionName(), record.GetRecordType(),
           [&record](ConfigListener& listener) { (void)listener.ApplyConfig(record); });
    // The search has to follow the listener calls: a listener that calls Get or Set moves cursor_
    // and may add the very section being looked for.
    if (FindSection(record)) return Found()->Merge(record);
    return StoreNew(record);
}

bool PosSysConfig::Fetch(ConfigRecord& record) {
    RecursiveLockGuard guard(lock_);
    if (FindSection(record)) return Found()->AssignTo(record);
    return FetchNew(record);
}

bool PosSysConfig::FindSection(const ConfigRecord& record) {
    RecursiveLockGuard guard(lock_);
    for (cursor_ = 0; cursor_ < sections_.size(); ++cursor_) {
        // The first match wins, so a later holder with the same name and type is not reached by
        // Get or Set.
        if (sections_[cursor_]->Matches(record)) return true;
    }
    // The note remains when the caller goes on to create the section, so a first Get or Set can
    // succeed with kSectionNotFound still recorded. Read the error info only after a failure.
    Record(kSectionNotFound, kSeverityNote);
    return false;
}

// Does not look for an existing section; callers search first, as a second holder for the same
// record would be hidden behind the first.
bool PosSysConfig::StoreNew(const ConfigRecord& record) {
    RecursiveLockGuard guard(lock_);
    quor::RefCntPtr<SectionHolder> holder = SectionHolderFactory::Instance().Create(record);
    if (!holder) {
        Record(kNoHolder, kSeverityError);
        return false;
    }
    (void)holder->Merge(record);
    Append(holder);
    return true;
}

bool PosSysConfig::FetchNew(ConfigRecord& record) {
    RecursiveLockGuard guard(lock_);
    quor::RefCntPtr<SectionHolder> holder = SectionHolderFactory::Instance().Create(record);
    if (!holder) {
        Record(kNoHolder, kSeverityError);
        return false;
    }
    (void)holder->AssignTo(record);
    // The new section stays in the list, so merely asking for a missing section makes a later Save
    // include it.
    Append(holder);
    return true;
}

// Concerns the type's default section only: listeners registered under another name are not
// called. Fetch creates the section if needed and fills the record, then Set passes that record to
// the listeners and merges it back.
bool PosSysConfig::Publish(int32_t type, int32_t connectionKind) {
    RecursiveLockGuard guard(lock_);
    const wchar_t* defaultName = DefaultSectionName(type);
    std::unique_ptr<ConfigRecord> record =
        defaultName != nullptr ? MakeConfigRecord(type, connectionKind, defaultName) : nullptr;
    if (!record) {
        Record(kUnknownType, kSeverityNote);
        return false;
    }
    (void)Fetch(*record);
    (void)Set(*record);
    return true;
}

bool PosSysConfig::AddMainSections(const std::wstring& file, const std::wstring& mainSection) {
    RecursiveLockGuard guard(lock_);
    bool result = false;
    for (int32_t type = kConfigRecordIni; type <= kConfigRecordSimulation; ++type) {
        const auto key = typeKeys_.find(type);
        if (key == typeKeys_.end()) continue;
        std::wstring name;
        ProfileGetString(name, mainSection, key->second, file, L"");
        if (name.empty()) {
            Record(kNoSectionName, kSeverityNote);
            result = false;
            continue;
        }
        quor::RefCntPtr<SectionHolder> holder = SectionHolderFactory::Instance().Create(name, type);
        if (!holder) continue;  // the file itself has no holder
        // Appended before publishing, so that a section bearing the type's default name is found
        // by Publish instead of being created a second time.
        Append(holder);
        (void)Publish(type, 0);
        result = true;
    }
    return result;
}

// The two halves are independent: an empty parser name does not stop the connection from being
// added, and a parser already added stays when the connection is refused.
bool PosSysConfig::AddSensorSections(const std::wstring& parserSection, const std::wstring& connectionSection,
                                     int32_t connectionKind) {
    RecursiveLockGuard guard(lock_);
    bool result = false;
    if (typeKeys_.count(kConfigRecordParser) != 0) {
        if (parserSection.empty()) {
            Record(kNoSectionName, kSeverityNote);
            result = false;
        } else if (quor::RefCntPtr<SectionHolder> holder =
                       SectionHolderFactory::Instance().Create(parserSection, kConfigRecordParser)) {
            Append(holder);
            (void)Publish(kConfigRecordParser, 0);
            result = true;
        }
    }
    if (typeKeys_.count(kConfigRecordConnection) != 0) {
        if (connectionSection.empty() || !IsConnectionKind(connectionKind)) {
            Record(kNoSectionName, kSeverityNote);
            result = false;
        } else if (quor::RefCntPtr<SectionHolder> holder =
                       SectionHolderFactory::Instance().CreateConnection(connectionSection, connectionKind)) {
            Append(holder);
            (void)Publish(kConfigRecordConnection, connectionKind);
            result = true;
        }
    }
    return result;
}

bool PosSysConfig::Load(const std::wstring& file, const std::wstring& mainSection) {
    RecursiveLockGuard guard(lock_);
    // Only the sections are dropped. Registrations survive, so listeners hear about the newly
    // loaded configuration without registering again.
    sections_.clear();
    cursor_ = 0;
    const std::wstring path = ResolveFile(file);
    (void)AddMainSections(path, mainSection);

    for (int n = 1;; ++n) {
        std::wstring sensor;
        ProfileGetString(sensor, mainSection, NumberedKey(possys::kKeySensorPattern, n), path, L"");
        // The first missing or empty number ends the list: with sensors 1, 2 and 4 in the file,
        // sensor 4 is not looked at.
        if (sensor.empty()) break;
        std::wstring parser;
        std::wstring connection;
        ProfileGetString(parser, sensor, possys::kKeyParser, path, L"");
        ProfileGetString(connection, sensor, possys::kKeyConnection, path, L"");
        // A connection section without the key counts as serial. The kind is needed now because it
        // selects the holder class.
        const int32_t kind = ProfileGetInt(connection, possys::kKeyConnectionType, path, kConnectionSerial);
        (void)AddSensorSections(parser, connection, kind);
    }

    // By index: a publish may append default sections, which are then read as well.
    for (size_t i = 0; i < sections_.size(); ++i) {
        // A copy of the pointer, not a reference into the list, since appending during Publish may
        // reallocate the vector. The added default sections are found on later rounds, so the loop
        // comes to an end.
        const quor::RefCntPtr<SectionHolder> holder = sections_[i];
        holder->ReadSection(path);
        // Connections need a kind to publish; theirs was published when they were added.
        (void)Publish(holder->GetType(), 0);
    }

    // Sent last, when the sections have been read. It reaches listeners registered for the file
    // type under this main section's name or under the empty name.
    Notify(mainSection, kConfigRecordIni,
           [&path, &mainSection](ConfigListener& listener) { (void)listener.ConfigLoaded(path, mainSection); });
    return true;
}

bool PosSysConfig::Save(const std::wstring& file, const std::wstring& mainSection) {
    RecursiveLockGuard guard(lock_);
    const std::wstring path = ResolveFile(file);
    // The empty name is listed from the start, so a sensor without a name is never written.
    std::vector<std::wstring> sensors(1);
    int sensorNumber = 0;
    bool written = true;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const quor::RefCntPtr<SectionHolder> holder = sections_[i];
        std::wstring name;
        (void)holder->GetName(name);
        const int32_t type = holder->GetType();
        const auto key = typeKeys_.find(type);
        if (type >= kConfigRecordIni && type <= kConfigRecordSimulation && key != typeKeys_.end()) {
            // The write comes before && so that one failure does not stop the remaining keys and
            // sections from being written.
            written = ProfileSetString(mainSection, key->second, name, path) && written;
        } else if (type == kConfigRecordSensor && std::find(sensors.begin(), sensors.end(), name) == sensors.end()) {
            // Numbers count distinct names: sensors A, B and A again give A number 1 and B number
            // 2, and the repeat gets no key.
            ++sensorNumber;
            written = ProfileSetString(mainSection, NumberedKey(possys::kKeySensorPattern, sensorNumber), name, path) &&
                      written;
            sensors.push_back(name);
        }
        // A section without a name has no header to go under.
        if (!name.empty()) written = holder->WriteSection(path) && written;
    }
    if (sections_.empty()) {
        Record(kNothingToSave, kSeverityNote);
        return false;
    }
    if (!written) {
        Record(kWriteFailed, kSeverityError);
        return false;
    }
    Record(kOk, kSeverityNote);
    return true;
}

bool PosSysConfig::RegisterListener(int32_t type, int32_t connectionKind, ConfigListener* listener, bool publish) {
    return DoRegisterListener(possys::kDefaultConnection, type, connectionKind, listener, publish);
}

bool PosSysConfig::RegisterListener(const std::wstring& name, int32_t type, int32_t connectionKind,
                                    ConfigListener* listener, bool publish) {
    return DoRegisterListener(name, type, connectionKind, listener, publish);
}

bool PosSysConfig::RegisterListener(AnySection, int32_t type, int32_t connectionKind, ConfigListener* listener,
                                    bool publish) {
    return DoRegisterListener(std::wstring(), type, connectionKind, listener, publish);
}

bool PosSysConfig::UnregisterListener(int32_t type, ConfigListener* listener) {
    return DoUnregisterListener(possys::kDefaultConnection, type, listener);
}

bool PosSysConfig::UnregisterListener(const std::wstring& name, int32_t type, ConfigListener* listener) {
    return DoUnregisterListener(name, type, listener);
}

bool PosSysConfig::DoRegisterListener(const std::wstring& name, int32_t type, int32_t connectionKind,
                                      ConfigListener* listener, bool publish) {
    RecursiveLockGuard guard(lock_);
    const bool duplicate =
        listener != nullptr && std::any_of(registrations_.begin(), registrations_.end(), [&](const Entry& entry) {
            // An earlier registration for every section also matches a named one, so adding "X"
            // after it is refused as a duplicate. In the opposite order both are kept, because "X"
            // does not match the empty name.
            return entry.registration.listener == listener && entry.registration.Matches(name, type);
        });
    if (duplicate) {
        Record(kDuplicateRegistration, kSeverityNote);
        return false;
    }
    if (listener == nullptr) return false;
    // The entry stays whatever is returned below: without publishing the result is false with
    // kNotPublished, yet the listener is registered and must be unregistered before it is
    // destroyed.
    registrations_.push_back(Entry{nextSerial_++, ConfigRegistration{name, type, listener}});
    if (publish) return Publish(type, connectionKind);
    Record(kNotPublished, kSeverityError);
    return false;
}

bool PosSysConfig::DoUnregisterListener(const std::wstring& name, int32_t type, ConfigListener* listener) {
    RecursiveLockGuard guard(lock_);
    if (registrations_.empty()) {
        Record(kNotPublished, kSeverityError);
        return false;
    }
    // Only this listener's registrations: a module's successor may already hold its own
    // registration for the same section.
    std::erase_if(registrations_, [&](const Entry& entry) {
        // Unregistering by name also removes the listener's registration for every section of the
        // type. An empty name removes only the latter and keeps the named ones.
        return entry.registration.listener == listener && entry.registration.Matches(name, type);
    });
    // True even if nothing matched; false is returned only when there were no registrations at
    // all.
    return true;
}
