#pragma once
// The process-wide owner of the settings: four XML documents, loaded with fallbacks to
// backup and factory files, checked against this product and version, saved with
// backups, and read and written by key path under one recursive lock.
//
// Documents by index:
//   0 "\UserData.xml"              user folder      rebuilt when missing or foreign
//   1 "\UserSettings.xml"          user folder      else ".old", else ".default"
//   2 "\UserSettingsLanguage.xml"  user folder      else ".old", else ".default"
//   3 "\ApplicationSettings.xml"   settings folder  read only
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/settings/Forward.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/RecursiveLock.h"
#include "foundation/xml/Forward.h"
#include "foundation/xml/XmlAccess.h"

class CGUICommand;

class SettingsStore {
public:
    // What the application services reach above the foundation (SettingsStoreHost.h).
    class Host;
    static constexpr int kUserData = 0;
    static constexpr int kUserSettings = 1;
    static constexpr int kUserSettingsLanguage = 2;
    static constexpr int kApplicationSettings = 3;
    static constexpr int kDocumentCount = 4;

    // Results of Load, LoadDefaults and Reload.
    static constexpr int kLoadOk = 1;
    static constexpr int kLoadUserSettingsFailed = -1;
    static constexpr int kLoadLanguageSettingsFailed = -2;
    static constexpr int kLoadApplicationSettingsFailed = -3;
    // Results of Save.
    static constexpr int kSaveOk = 2;
    static constexpr int kSaveUserDataFailed = -4;
    static constexpr int kSaveUserSettingsFailed = -1;
    static constexpr int kSaveLanguageSettingsFailed = -2;

    static constexpr const wchar_t* kProductCode = L"WF";
    static constexpr const wchar_t* kProductVersion = L"6.0";

    // The process-wide store, created on the first call; empty once DestroyInstance ran.
    static CountedPtr<SettingsStore> GetInstance();
    // Drops the process-wide reference; the store lives until its last holder lets go.
    static void DestroyInstance();
    // Test seam: forgets the instance and the shut-down, so the next GetInstance creates
    // a new store.
    static void ResetInstanceForTesting();

    SettingsStore();
    virtual ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The installation folder, ending with a separator; set before Load.
    void SetBasePath(std::wstring_view basePath);
    std::wstring GetBasePath();
    // The folder of the user's documents, known after Load.
    std::wstring GetUserSettingsPath();

    // 1, or -1 user settings, -2 language settings, -3 application settings not loadable.
    int Load();
    // 2, or -4 user data, -1 user settings, -2 language settings not written (stops at
    // the first failure). The application settings are never written.
    int Save();
    // The factory settings in place of the user's (not written until Save): 1, -1 or -2.
    int LoadDefaults();
    // Forgets all four documents and loads again; the result of Load.
    int Reload();
    // The document says Product "WF" and Version "6.0".
    bool CheckProduct(int document);

    // Typed access by document index and key path. False for an unknown index or a
    // document without root element; reads leave the output unchanged then.
    bool GetInt(int document, std::wstring_view path, int32_t& value);
    bool GetFloat(int document, std::wstring_view path, float& value);
    bool GetBool(int document, std::wstring_view path, bool& value);
    bool GetString(int document, std::wstring_view path, std::wstring& value);
    bool GetStringList(int document, std::wstring_view path, XmlStringList& values);
    bool GetMapList(int document, std::wstring_view path, XmlMapList& values);
    bool GetFloatList(int document, std::wstring_view path, XmlFloatList& values);
    bool GetIntList(int document, std::wstring_view path, XmlIntList& values);
    bool GetIntStringMap(int document, std::wstring_view path, XmlIntStringMap& values);
    // Integers and strings create missing elements; flags are written to existing ones only.
    bool SetInt(int document, std::wstring_view path, int32_t value);
    bool SetBool(int document, std::wstring_view path, bool value);
    bool SetString(int document, std::wstring_view path, std::wstring_view value);
    bool SetStringList(int document, std::wstring_view path, const XmlStringList& values);

    // The same on a document the caller owns, serialised with the store's documents.
    bool GetStringIn(XmlDocument& document, std::wstring_view path, std::wstring& value);
    bool GetIntIn(XmlDocument& document, std::wstring_view path, int32_t& value);
    bool GetBoolIn(XmlDocument& document, std::wstring_view path, bool& value);
    bool GetMapListIn(XmlDocument& document, std::wstring_view path, XmlMapList& values);
    bool SetStringIn(XmlDocument& document, std::wstring_view path, std::wstring_view value);
    bool SetBoolIn(XmlDocument& document, std::wstring_view path, bool value);
    bool SetIntIn(XmlDocument& document, std::wstring_view path, int32_t value);
    bool SetMapListIn(XmlDocument& document, std::wstring_view path, const XmlMapList& values);

    // Process-wide "settings changed" flag: set when settings were replaced wholesale,
    // so that the settings pages rebuild from the documents.
    static void MarkSettingsChanged();
    static bool IsSettingsChanged();
    static void ClearSettingsChanged();

    // --- Application services. GUI thread, except QueueTrafficUpdateCommands, which the
    // traffic-message manager's thread runs.

    // Null unregisters; the store holds what it got until the next call.
    static void SetHost(std::shared_ptr<Host> host);
    static std::shared_ptr<Host> GetHost();

    // Flags exchanged between the GUI thread and the traffic manager's thread.
    static void RequestPageRefresh();
    // Returns the refresh request and clears it.
    static bool TakePageRefresh();
    static void SetVolumeZeroFlag(bool zero);
    static bool IsVolumeZeroFlag();
    static void SetMuteFlag(bool mute);
    static bool IsMuteFlag();
    static void SetLanguageAppliedFlag(bool applied);
    static bool IsLanguageAppliedFlag();
    // Set by the search dialogs; the controller clears it when it takes a search result
    // as the last target.
    static void SetSearchDialogFlag(bool set);
    static bool GetSearchDialogFlag();

    // Marks the settings changed; applies the backlight when the device wants it, then
    // what the current page edits: volume, mute (and with applyLanguage the pending
    // language) for the main settings, the scan mode for the traffic page.
    void ApplyDeviceSettings(bool applyLanguage);
    // Without usePending: stores the language and has the controller switch to it. With it:
    // the same with the pending language, only when it differs from the stored one. Then
    // the language-applied flag is set.
    void ApplyLanguage(int language, bool usePending);
    void SetPendingLanguage(int language);
    int GetPendingLanguage();
    // Day and night levels and the mode to the backlight driver; nothing without it.
    void ApplyBrightness();
    // Tunes by the stored scan mode: 0 station search, 1 stay on the current station, 2 stop.
    void ApplyTrafficScanMode();
    void SelectTrafficStation(int mode);

    // A new page of the type becomes current. False (nothing changes) when the current page
    // has that type and the settings did not change. An unknown type leaves no page.
    bool SelectSettingsPage(int type);
    // When the settings changed: a fresh page of the current page's type fills the rows;
    // true. False when they did not change or there is no page.
    bool UpdateSettingsPage(SettingsRowList& rows);
    // Empty when there is none.
    CountedPtr<CSettingsPage> GetSettingsPage();

    // Update commands (not owned): list 1 is queued when settings change, list 2 when
    // traffic data changes; a command added to list 2 is queued at once. False for a null
    // command or another list.
    bool AddUpdateCommand(int list, CGUICommand* command);
    // Erases the first occurrence, searching list 1, then list 2; true when found.
    virtual bool RemoveUpdateCommand(CGUICommand* command);
    void QueueUpdateCommands();
    void QueueTrafficUpdateCommands();
    // Has the traffic manager's notifications queue list 2; undone when the store goes.
    [[nodiscard]] bool RegisterTrafficListener();
    // Removes every traffic listener of the owner (the store's own: this).
    void UnregisterTrafficListener(const void* owner);

    // The text of the file "/Settings/DisclaimerInfoFile/" names (a leading "." stands for
    // the base path); empty when the key is empty or the file cannot be read.
    CGUIString GetDisclaimerText();

    // One cached integer, whatever the path: the first read is kept until ResetCachedInt.
    bool GetCachedInt(int document, std::wstring_view path, int32_t& value);
    void ResetCachedInt();

private:
    class TrafficRelay;
    static constexpr int kUpdateListCount = 3;
    static constexpr int32_t kNoCachedInt = -1;

    void QueueList(int list);
    // The destructor's half of RegisterTrafficListener.
    void DropTrafficListener();

    XmlDocument* Document(int document);
    XmlElement* RootElement(int document);
    // Runs op on the document's root element under the lock; false without a root.
    template <class Op>
    bool WithRoot(int document, Op op);
    template <class Op>
    bool WithRootIn(XmlDocument& document, Op op);
    // Loads the file into a scratch document and takes it over only when it loads and
    // passes the product check, so a refused file never replaces what is held.
    bool LoadChecked(int document, const std::wstring& path);
    // The first of the files that loads and passes the check.
    bool LoadWithFallbacks(int document, std::wstring_view name);
    void LoadUserData();
    // Written through a temporary file and a rename; only documents that would load
    // again are written.
    bool WriteDocument(int document, const std::wstring& path);

    std::array<std::unique_ptr<XmlDocument>, kDocumentCount> documents_;
    RecursiveLock lock_;
    std::wstring basePath_;
    std::wstring userFolder_;

    // Guarded by lock_.
    std::array<std::vector<CGUICommand*>, kUpdateListCount> updateLists_;
    int32_t cachedInt_ = kNoCachedInt;
    int pendingLanguage_ = 0;
    CountedPtr<CSettingsPage> page_;
    std::shared_ptr<TrafficRelay> trafficRelay_;
    bool trafficRegistered_ = false;
};
