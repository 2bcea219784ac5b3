// The voice: the language table, choosing and opening a voice, the folders it is read
// from, and what the map and traffic components are told when it changes.
#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/guidance/speech/IAudioPlayer.h"
#include "engine/guidance/speech/SpeechCoreLink.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiCategoryTable.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/ITMCManager.h"
#include "platform/process/ProgramPath.h"

namespace {

// Longer module paths are cut to this many characters before GetProgramDirectory looks for the
// last backslash.
constexpr size_t kMaxModulePath = 260;
constexpr const wchar_t* kSoundFolder = L"sound";
constexpr const wchar_t* kPoiCategoryFile = L"poi.cat";
// The traffic side knows these voices' languages under one shared number.
constexpr std::array<int, 4> kSharedTrafficLanguages = {12, 23, 24, 32};
constexpr int kSharedTrafficLanguage = 20;

// One row: the id callers pass, the file name of the voice when none is given, and the index
// stored in the advice parameters.
struct VoiceLanguageEntry {
    int languageId;
    const wchar_t* name;
    int index;
};
// The index can't be worked out from the id: id 4 is spanish with index 2. VoiceSpeaksNameLanguage
// uses the same numbers in its voice column, so an index changed here must change there too.
constexpr std::array<VoiceLanguageEntry, 21> kVoiceLanguageTable = {{
    {1, L"english", 1},      {3, L"french", 3},      {4, L"spanish", 2},     {5, L"italian", 4},
    {6, L"dutch", 5},        {7, L"portuguese", 15}, {8, L"swedish", 7},     {9, L"danish", 6},
    {10, L"finnish", 13},    {11, L"norwegian", 14}, {12, L"czech", 12},     {20, L"greek", 9},
    {21, L"usenglish", 8},   {22, L"usspanish", 10}, {23, L"turkish", 11},   {24, L"polish", 17},
    {26, L"flemish", 16},    {29, L"russian", 19},   {32, L"hungarian", 18}, {65, L"brazilian", 20},
    {67, L"canadianfr", 21},
}};
// Id 2 has no row in the table above; it gets its German entry through this fallback, as does an
// unlisted id.
constexpr VoiceLanguageEntry kDefaultVoiceLanguage = {2, L"german", 0};

// The program folder is one text for the whole process.
std::mutex& ProgramDirectoryLock() {
    // A function-local static is constructed on first use, so a caller running during static
    // initialisation already finds it ready.
    static std::mutex lock;
    return lock;
}
std::wstring& ProgramDirectoryText() {
    static std::wstring text;
    return text;
}

}  // namespace

// Id 29 gives "russian" and 19; 2, -1 or an unlisted id gives "german" and 0. The name is written
// in either case, so callers have no failure to handle.
int AppFunctionality::VoiceLanguage(int languageId, std::wstring& name) {
    const VoiceLanguageEntry* entry = &kDefaultVoiceLanguage;
    for (const VoiceLanguageEntry& candidate : kVoiceLanguageTable) {
        if (candidate.languageId == languageId) entry = &candidate;
    }
    name = entry->name;
    return entry->index;
}

void AppFunctionality::SelectVoice(int languageId, int variantId) {
    VoiceInfo voice;
    voice.languageId = languageId;
    voice.variantId = variantId;
    SetVoice(voice);
}

// Storing and opening the voice happen in one hold of lock_, so other threads never see a new
// voice with the old file name. The server, map and traffic components are told only after the
// lock is released.
void AppFunctionality::SetVoice(const VoiceInfo& voice) {
    // A voice kept while the core is closed would keep the file name derived then, even
    // when the core's opening gives it another language.
    if (!IsCoreOpen()) return;
    AdviceParams pushed;
    int previousLanguage = -1;
    int effective = -1;
    bool changed = false;
    const bool hasVariant = voice.variantId != -1;
    {
        RecursiveLockGuard guard(lock_);
        // Both old ids are read before voice_ is overwritten, because the change tests need them.
        previousLanguage = voice_.languageId;
        const int previousEffective = voice_.variantId;
        changed = hasVariant ? voice.variantId != previousLanguage : voice.languageId != previousEffective;

        voice_ = voice;
        effective = hasVariant ? voice.variantId : voice.languageId;
        voice_.variantId = effective;

        std::wstring languageName;
        // The parameters get the table's index, not the language id: id 4 is stored as 2.
        params_.languageCode = VoiceLanguage(voice.languageId, languageName);
        params_.generatorArgs[1] = 0;  // text to speech
        params_.generatorArgs[2] = 0;  // announcement flags

        // A given file name wins. Without one, a named voice gets name and id, so "anna" with
        // language 2 becomes "anna_2", and an unnamed voice with language 3 becomes "french".
        std::wstring fileName = voice.fileName;
        if (fileName.empty()) {
            fileName = voice.name.empty() ? languageName : voice.name + L"_" + std::to_wstring(voice.languageId);
        }
        // The derived name is kept because SetSoundDirectory reopens the voice by it.
        voice_.fileName = fileName;

        OpenVoice(fileName);
        // Copied while the lock is held, so that the server receives one consistent set even if
        // another setter runs meanwhile.
        pushed = params_;
    }
    // As the other setters: the server speaks under its own lock through Speak.
    PushParams(pushed);

    // TellVoiceChanged uses the link without testing it, so a missing link has to end here.
    if (Link() == nullptr) return;
    // Only a voice without a variant is mapped: language 24 is passed on as 20, and traffic is
    // then told even if the same voice was chosen again. A variant's id goes through unmapped.
    if (!hasVariant && std::find(kSharedTrafficLanguages.begin(), kSharedTrafficLanguages.end(), effective) !=
                           kSharedTrafficLanguages.end()) {
        effective = kSharedTrafficLanguage;
        changed = true;
    }
    TellVoiceChanged(effective, voice.languageId != previousLanguage, changed);
}

// Needs a non-null Link(). The server's traffic language is set only while the map component
// exists, and category names are reloaded only for a new language, not for another voice of the
// same one.
void AppFunctionality::TellVoiceChanged(int effectiveId, bool languageChanged, bool voiceChanged) {
    SpeechCoreLink::Core* core = Link()->GetCore();
    if (core == nullptr) return;
    if (MapFunctionality* map = core->GetMapFunctionality()) {
        if (Onboard::IOnboardServer* server = Link()->GetOnboardServer()) (void)server->SetTmcLanguage(effectiveId);
        if (languageChanged) {
            if (PoiCategoryTable* categories = map->GetPoiCategories()) (void)categories->ReloadNames();
        }
    }
    if (voiceChanged) {
        if (ITMCManager* traffic = core->GetTMCManager()) traffic->OnLanguageChanged();
    }
}

void AppFunctionality::GetVoice(VoiceInfo& out) {
    RecursiveLockGuard guard(lock_);
    out = voice_;
}

int AppFunctionality::GetVoiceLanguageId() {
    RecursiveLockGuard guard(lock_);
    return voice_.languageId;
}

// Runs with lock_ held by the caller, as it changes voiceReady_ and reads the folder and volume.
// With the core closed it leaves voiceReady_ as it was; a missing player or a failed opening
// clears it.
void AppFunctionality::OpenVoice(const std::wstring& fileName) {
    if (!IsCoreOpen()) return;
    IAudioPlayer* player = Player();
    if (player == nullptr) {
        voiceReady_ = 0;
        return;
    }
    // Our delegates come off before every reopening; otherwise each success would add one more and
    // player events would be passed on several times.
    RemovePlayerDelegates(*player);
    (void)player->Close();
    voiceReady_ = player->Open(soundDirectory_, fileName) ? 1 : 0;
    if (voiceReady_ == 0) return;
    AddPlayerDelegate(*player);
    // The last volume is set again after each successful opening.
    SetPlayerVolume(lastVolume_);
}

void AppFunctionality::OnCoreOpened() {
    if (!IsCoreOpen()) return;
    VoiceInfo voice;
    GetVoice(voice);
    // -1 means that no language was chosen yet, so the server's traffic language is taken. Without
    // a server it stays -1, which VoiceLanguage treats as German.
    if (voice.languageId == -1) {
        SpeechCoreLink* link = Link();
        Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr;
        if (server != nullptr) voice.languageId = server->GetTmcLanguage();
    }
    // Not under our lock: SetVoice hands the parameters over after letting go of it.
    SetVoice(voice);
    RecursiveLockGuard guard(lock_);
    IAudioPlayer* player = Player();
    // A failed opening leaves no delegate on the player, so one is added here to keep its events
    // coming; the count prevents a second one after a success.
    if (player != nullptr && playerDelegates_ == 0) AddPlayerDelegate(*player);
}

// ---- Folders and files ----

std::wstring AppFunctionality::GetProgramDirectory() {
    std::lock_guard<std::mutex> guard(ProgramDirectoryLock());
    std::wstring& directory = ProgramDirectoryText();
    // Worked out on the first call and then kept: "\Flash\Navi\app.exe" gives "\Flash\Navi\". A
    // path without a backslash gives an empty text, which the next call tries to derive again.
    if (directory.empty()) {
        const std::wstring module = platform::GetProgramDevicePath().substr(0, kMaxModulePath);
        const size_t slash = module.rfind(L'\\');
        directory = slash == std::wstring::npos ? std::wstring() : module.substr(0, slash + 1);
    }
    return directory;
}

// The two locks are taken one after the other, never together. SetSoundDirectory takes the
// folder's lock while holding lock_, so nesting them the other way round here could deadlock.
void AppFunctionality::SetProgramDirectory(const std::wstring& path) {
    {
        std::lock_guard<std::mutex> guard(ProgramDirectoryLock());
        ProgramDirectoryText() = path;
    }
    RecursiveLockGuard guard(lock_);
    soundDirectory_ = path + kSoundFolder;
}

void AppFunctionality::ResetProgramDirectoryForTesting() {
    std::lock_guard<std::mutex> guard(ProgramDirectoryLock());
    ProgramDirectoryText().clear();
}

// A null or empty path selects the "sound" folder under the program folder. An open voice is
// reopened from the new folder at once; otherwise the folder waits for the next opening.
void AppFunctionality::SetSoundDirectory(const wchar_t* path) {
    RecursiveLockGuard guard(lock_);
    soundDirectory_ = path != nullptr ? path : L"";
    if (soundDirectory_.empty()) soundDirectory_ = GetProgramDirectory() + kSoundFolder;
    if (voiceReady_ != 0) OpenVoice(voice_.fileName);
}

bool AppFunctionality::LoadPoiCategories(const wchar_t* path) {
    if (!IsCoreOpen()) return false;
    SpeechCoreLink* link = Link();
    SpeechCoreLink::Core* core = link != nullptr ? link->GetCore() : nullptr;
    MapFunctionality* map = core != nullptr ? core->GetMapFunctionality() : nullptr;
    PoiCategoryTable* categories = map != nullptr ? map->GetPoiCategories() : nullptr;
    if (categories == nullptr) return false;
    // Only a null path selects the default file; an empty text is passed on as it is.
    const std::wstring file = path != nullptr ? std::wstring(path) : GetProgramDirectory() + kPoiCategoryFile;
    // The main file has no overmap data key.
    return categories->LoadFromFile(std::make_shared<PoiOvermapEntry>(file, 0, 0));
}
