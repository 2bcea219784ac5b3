/*
 * Holds the settings as XML documents in memory and moves them between files and callers. Load
 * finds the user folder through the application settings and then fills the other documents from
 * it, so the base path must be set first, and Save relies on the folder that Load worked out. A
 * file is taken over only when its product and version match, and a document is written only under
 * the same condition. Access by key path goes through WithRoot or WithRootIn, which hold the
 * store's lock for the whole operation. The shared instance has a mutex of its own, and the
 * changed flag is atomic and needs neither.
 */
#include "foundation/settings/SettingsStore.h"

#include <atomic>
#include <mutex>

#include "foundation/settings/CSettingsPage.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlPath.h"
#include "foundation/xml/XmlText.h"
#include "platform/files/File.h"

namespace {

// Has no leading separator because it is appended to the base path, which ends with one; the file
// names below bring their own. Base "C:\App\" thus gives
// "C:\App\Settings\ApplicationSettings.xml".
constexpr wchar_t kSettingsFolderName[] = L"Settings";
constexpr wchar_t kRootName[] = L"Settings";
constexpr wchar_t kUserSettingsPathKey[] = L"/Settings/UserSettingsPath";
constexpr wchar_t kProductKey[] = L"/Settings/Product";
constexpr wchar_t kVersionKey[] = L"/Settings/Version";

constexpr wchar_t kApplicationSettingsFile[] = L"\\ApplicationSettings.xml";
constexpr wchar_t kUserDataFile[] = L"\\UserData.xml";
// Where an unreadable or foreign user-data file is kept before a fresh one replaces it.
constexpr wchar_t kUserDataBadFile[] = L"\\UserData.bad";
constexpr wchar_t kUserSettingsName[] = L"\\UserSettings";
constexpr wchar_t kLanguageSettingsName[] = L"\\UserSettingsLanguage";
constexpr wchar_t kCurrentExtension[] = L".xml";
constexpr wchar_t kBackupExtension[] = L".old";
constexpr wchar_t kDefaultExtension[] = L".default";

// Atomic because the static functions that use it take no lock.
std::atomic<bool> g_settingsChanged{false};

struct Instance {
    std::mutex mutex;
    CountedPtr<SettingsStore> store;
    // Tells "destroyed" from "not created yet"; without it a late GetInstance would bring up a new
    // store during shutdown.
    bool shutDown = false;
};

Instance& TheInstance() {
    // A local static is built on first use, and the language makes that initialisation
    // thread-safe.
    static Instance instance;
    return instance;
}

// Both values must match exactly. A cleared document has no root element and fails here, which
// also keeps WriteDocument from saving it.
bool HasProduct(XmlDocument& document) {
    XmlElement* root = document.FirstChildElement();
    std::wstring product;
    std::wstring version;
    return root != nullptr && XmlGetString(root, kProductKey, product) && product == SettingsStore::kProductCode &&
           XmlGetString(root, kVersionKey, version) && version == SettingsStore::kProductVersion;
}

void AppendTextElement(XmlElement& parent, std::wstring_view name, std::wstring_view text) {
    auto element = std::make_unique<XmlElement>(name);
    element->LinkEndChild(std::make_unique<XmlText>(text));
    parent.LinkEndChild(std::move(element));
}

}  // namespace

CountedPtr<SettingsStore> SettingsStore::GetInstance() {
    Instance& instance = TheInstance();
    std::lock_guard<std::mutex> guard(instance.mutex);
    // Test and creation share one lock, so two threads making the first call get the same store.
    if (!instance.store && !instance.shutDown) instance.store = CountedPtr<SettingsStore>(new SettingsStore());
    return instance.store;
}

void SettingsStore::DestroyInstance() {
    CountedPtr<SettingsStore> last;
    {
        Instance& instance = TheInstance();
        std::lock_guard<std::mutex> guard(instance.mutex);
        instance.shutDown = true;
        last = std::move(instance.store);
    }
    // Released here, outside the mutex: the store's destructor may be long.
}

void SettingsStore::ResetInstanceForTesting() {
    // Declared before the guard and therefore destroyed after it, so the old store is released
    // with the mutex already unlocked.
    CountedPtr<SettingsStore> last;
    Instance& instance = TheInstance();
    std::lock_guard<std::mutex> guard(instance.mutex);
    instance.shutDown = false;
    last = std::move(instance.store);
}

SettingsStore::SettingsStore() {
    // Each slot gets an empty document, and LoadChecked only ever swaps in another one, so no
    // element of documents_ is null. Until Load runs, access by path returns false for want of a
    // root.
    for (auto& document : documents_) document = std::make_unique<XmlDocument>();
}

SettingsStore::~SettingsStore() { DropTrafficListener(); }

void SettingsStore::SetBasePath(std::wstring_view basePath) {
    RecursiveLockGuard guard(lock_);
    // Only stores the path; the user folder follows at the next Load.
    basePath_ = basePath;
}

std::wstring SettingsStore::GetBasePath() {
    RecursiveLockGuard guard(lock_);
    return basePath_;
}

std::wstring SettingsStore::GetUserSettingsPath() {
    RecursiveLockGuard guard(lock_);
    return userFolder_;
}

// The pointer lasts only until LoadChecked replaces the document, so callers must hold lock_ for
// as long as they use it.
XmlDocument* SettingsStore::Document(int document) {
    if (document < 0 || document >= kDocumentCount) return nullptr;
    return documents_[static_cast<size_t>(document)].get();
}

XmlElement* SettingsStore::RootElement(int document) {
    XmlDocument* found = Document(document);
    return found != nullptr ? found->FirstChildElement() : nullptr;
}

template <class Op>
bool SettingsStore::WithRoot(int document, Op op) {
    // The lock covers both the lookup and op, because a Load on another thread could otherwise
    // free the tree under the root pointer. An op must not keep that pointer after it returns.
    RecursiveLockGuard guard(lock_);
    XmlElement* root = RootElement(document);
    return root != nullptr && op(root);
}

template <class Op>
bool SettingsStore::WithRootIn(XmlDocument& document, Op op) {
    // The caller's document shares the store's lock, so two threads going through these functions
    // cannot work on it at once.
    RecursiveLockGuard guard(lock_);
    XmlElement* root = document.FirstChildElement();
    return root != nullptr && op(root);
}

bool SettingsStore::CheckProduct(int document) {
    RecursiveLockGuard guard(lock_);
    XmlDocument* found = Document(document);
    return found != nullptr && HasProduct(*found);
}

// The index goes straight into documents_ without the range check that Document makes, so callers
// must pass one of the document constants.
bool SettingsStore::LoadChecked(int document, const std::wstring& path) {
    auto scratch = std::make_unique<XmlDocument>();
    if (!scratch->LoadFile(path) || !HasProduct(*scratch)) return false;
    documents_[document] = std::move(scratch);
    return true;
}

bool SettingsStore::LoadWithFallbacks(int document, std::wstring_view name) {
    const std::wstring stem = userFolder_ + std::wstring(name);
    // The order is the preference: with an unreadable "UserSettings.xml" and a good
    // "UserSettings.old", the backup is taken and the default is not opened. Nothing is copied on
    // disk here.
    for (const wchar_t* extension : {kCurrentExtension, kBackupExtension, kDefaultExtension}) {
        if (LoadChecked(document, stem + extension)) return true;
    }
    // LoadChecked leaves the held document alone when it fails, so content from an earlier load
    // has to be dropped explicitly.
    documents_[document]->Clear();
    return false;
}

void SettingsStore::LoadUserData() {
    const std::wstring path = userFolder_ + kUserDataFile;
    if (LoadChecked(kUserData, path)) return;

    // Whatever is there could still be the user's data: keep it aside before the fresh
    // document replaces it, and leave it in place when that is not possible.
    const bool kept =
        !platform::FileExists(path) || platform::CopyFile(path, userFolder_ + kUserDataBadFile, false);

    XmlDocument& document = *documents_[kUserData];
    // Removes what an earlier load left, so that the new root is the only one.
    document.Clear();
    document.SetValue(path);
    auto root = std::make_unique<XmlElement>(kRootName);
    // These two elements are what HasProduct looks for; without them the fresh document could not
    // be saved or loaded again.
    AppendTextElement(*root, L"Product", kProductCode);
    AppendTextElement(*root, L"Version", kProductVersion);
    document.LinkEndChild(std::move(root));
    if (kept) document.SaveFile(path);
}

int SettingsStore::Load() {
    RecursiveLockGuard guard(lock_);
    const std::wstring settingsFolder = basePath_ + kSettingsFolderName;

    // The user's documents are still loaded without the application settings (their
    // folder then defaults), but the failure is not reported as success.
    const bool applicationLoaded = LoadChecked(kApplicationSettings, settingsFolder + kApplicationSettingsFile);
    // Without this, a repeated Load would read the user path from the application settings of the
    // previous one.
    if (!applicationLoaded) documents_[kApplicationSettings]->Clear();

    // A missing key and an empty value differ. With base "C:\App\", no key gives
    // "C:\App\Settings", the value "Data" gives "C:\App\Data" and an empty value gives "C:\App\"
    // itself.
    std::wstring userPath = kSettingsFolderName;
    XmlElement* applicationRoot = RootElement(kApplicationSettings);
    XmlPath present;
    present.Find(applicationRoot, kUserSettingsPathKey);
    if (!present.Results().empty()) {
        userPath.clear();  // an empty value means the base path itself
        XmlGetString(applicationRoot, kUserSettingsPathKey, userPath);
    }
    userFolder_ = basePath_ + userPath;

    // Needs userFolder_, as do the two loads that follow, so none of them can move above its
    // assignment. Its outcome does not enter the result, because a fresh document takes the place
    // of a refused one.
    LoadUserData();

    // The first failure decides the result. When the user settings fail, the language settings are
    // not tried, and missing application settings are reported only when both of these loaded.
    if (!LoadWithFallbacks(kUserSettings, kUserSettingsName)) return kLoadUserSettingsFailed;
    if (!LoadWithFallbacks(kUserSettingsLanguage, kLanguageSettingsName)) return kLoadLanguageSettingsFailed;
    return applicationLoaded ? kLoadOk : kLoadApplicationSettingsFailed;
}

bool SettingsStore::WriteDocument(int document, const std::wstring& path) {
    // A document that failed to load (empty, partial or foreign) would overwrite a file
    // that may still be good with one that the next load refuses.
    XmlDocument* found = Document(document);
    return found != nullptr && HasProduct(*found) && found->SaveFile(path);
}

int SettingsStore::Save() {
    RecursiveLockGuard guard(lock_);
    const std::wstring languageStem = userFolder_ + kLanguageSettingsName;
    const std::wstring settingsStem = userFolder_ + kUserSettingsName;
    // A missing file leaves the older backup as it is.
    platform::CopyFile(languageStem + kCurrentExtension, languageStem + kBackupExtension, false);
    // Both backups are made before any document is written; later, the current files would already
    // hold the new content and the backups would merely repeat it.
    platform::CopyFile(settingsStem + kCurrentExtension, settingsStem + kBackupExtension, false);

    // Stopping at the first failure makes the code tell how far it got: -4 means neither settings
    // file was written, -2 that the user data and the user settings were.
    if (!WriteDocument(kUserData, userFolder_ + kUserDataFile)) return kSaveUserDataFailed;
    if (!WriteDocument(kUserSettings, settingsStem + kCurrentExtension)) return kSaveUserSettingsFailed;
    if (!WriteDocument(kUserSettingsLanguage, languageStem + kCurrentExtension)) return kSaveLanguageSettingsFailed;
    return kSaveOk;
}

int SettingsStore::LoadDefaults() {
    RecursiveLockGuard guard(lock_);
    if (!LoadChecked(kUserSettings, userFolder_ + kUserSettingsName + kDefaultExtension)) {
        return kLoadUserSettingsFailed;
    }
    if (!LoadChecked(kUserSettingsLanguage, userFolder_ + kLanguageSettingsName + kDefaultExtension)) {
        return kLoadLanguageSettingsFailed;
    }
    // Reached only when both documents are the factory ones, so pages are not told to rebuild
    // after a failure.
    MarkSettingsChanged();
    return kLoadOk;
}

int SettingsStore::Reload() {
    RecursiveLockGuard guard(lock_);
    // Load can return before it tries the language settings, and a refused file leaves the held
    // document in place; clearing all four first keeps old values from surviving either case.
    for (auto& document : documents_) document->Clear();
    // Load takes lock_ again on the same thread, which works only because the lock is recursive.
    // Holding it across both steps hides the emptied documents from other threads.
    return Load();
}

// This and the accessors below differ only in the Xml function they call. WithRoot brings the
// lock, the index check and the root, so a new accessor belongs on top of it too. The lambda may
// capture by reference because it runs before WithRoot returns.
bool SettingsStore::GetInt(int document, std::wstring_view path, int32_t& value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetInt(root, path, value); });
}

bool SettingsStore::GetFloat(int document, std::wstring_view path, float& value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetFloat(root, path, value); });
}

bool SettingsStore::GetBool(int document, std::wstring_view path, bool& value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetBool(root, path, value); });
}

bool SettingsStore::GetString(int document, std::wstring_view path, std::wstring& value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetString(root, path, value); });
}

bool SettingsStore::GetStringList(int document, std::wstring_view path, XmlStringList& values) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetStringList(root, path, values); });
}

bool SettingsStore::GetMapList(int document, std::wstring_view path, XmlMapList& values) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetMapList(root, path, values); });
}

bool SettingsStore::GetFloatList(int document, std::wstring_view path, XmlFloatList& values) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetFloatList(root, path, values); });
}

bool SettingsStore::GetIntList(int document, std::wstring_view path, XmlIntList& values) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetIntList(root, path, values); });
}

bool SettingsStore::GetIntStringMap(int document, std::wstring_view path, XmlIntStringMap& values) {
    return WithRoot(document, [&](XmlElement* root) { return XmlGetIntStringMap(root, path, values); });
}

// The setters change the document in memory only. The file follows at the next Save, and the
// settings-changed flag is not raised.
bool SettingsStore::SetInt(int document, std::wstring_view path, int32_t value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlSetInt(root, path, value); });
}

bool SettingsStore::SetBool(int document, std::wstring_view path, bool value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlSetBool(root, path, value); });
}

bool SettingsStore::SetString(int document, std::wstring_view path, std::wstring_view value) {
    return WithRoot(document, [&](XmlElement* root) { return XmlSetString(root, path, value); });
}

bool SettingsStore::SetStringList(int document, std::wstring_view path, const XmlStringList& values) {
    return WithRoot(document, [&](XmlElement* root) { return XmlSetStringList(root, path, values); });
}

// The accessors ending in "In" skip the index lookup and work on the document passed in, which the
// caller must keep alive during the call.
bool SettingsStore::GetStringIn(XmlDocument& document, std::wstring_view path, std::wstring& value) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlGetString(root, path, value); });
}

bool SettingsStore::GetIntIn(XmlDocument& document, std::wstring_view path, int32_t& value) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlGetInt(root, path, value); });
}

bool SettingsStore::GetBoolIn(XmlDocument& document, std::wstring_view path, bool& value) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlGetBool(root, path, value); });
}

bool SettingsStore::GetMapListIn(XmlDocument& document, std::wstring_view path, XmlMapList& values) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlGetMapList(root, path, values); });
}

// Save writes the store's own documents only, so storing a change made here is up to the
// document's owner.
bool SettingsStore::SetStringIn(XmlDocument& document, std::wstring_view path, std::wstring_view value) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlSetString(root, path, value); });
}

bool SettingsStore::SetBoolIn(XmlDocument& document, std::wstring_view path, bool value) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlSetBool(root, path, value); });
}

bool SettingsStore::SetIntIn(XmlDocument& document, std::wstring_view path, int32_t value) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlSetInt(root, path, value); });
}

bool SettingsStore::SetMapListIn(XmlDocument& document, std::wstring_view path, const XmlMapList& values) {
    return WithRootIn(document, [&](XmlElement* root) { return XmlSetMapList(root, path, values); });
}

// The flag stays up until ClearSettingsChanged; reading it does not reset it, and several marks
// before a clear count as one.
void SettingsStore::MarkSettingsChanged() { g_settingsChanged.store(true); }
bool SettingsStore::IsSettingsChanged() { return g_settingsChanged.load(); }
void SettingsStore::ClearSettingsChanged() { g_settingsChanged.store(false); }
