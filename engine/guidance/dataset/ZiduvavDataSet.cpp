/*
 * Mounts the guidance archive, loads its tables and hands them out as counted snapshots. LoadFor
 * drives the usual path: it compares the selectors with the last ones, remounts if needed, checks
 * the version, then loads properties, decision tables and column tables. Loads build new content
 * aside and swap a pointer under the lock, and the getters copy that pointer under the same lock.
 * Mount comes before the loads because it picks the folder and archive they read from.
 */
#include "engine/guidance/dataset/ZiduvavDataSet.h"

#include "engine/guidance/dataset/ZiduvavDataSetGuard.h"

#include "engine/guidance/dataset/ReportZiduvavError.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"
#include "foundation/files/IDataFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/threads/Sync.h"

namespace {

// Set up before the data set mounts anything, shut down after it.
SfsModuleInit s_guidanceSfsInit;

constexpr const wchar_t* kDefaultDirectory = L"/ConfigFiles/";
constexpr const wchar_t* kDefaultArchive = L"/ConfigFiles/Ziduvav.sfs";
constexpr const wchar_t* kArchiveExtension = L".SFS";
constexpr const wchar_t* kVersionFile = L"Version.txt";
constexpr const wchar_t* kGeneralFile = L"General.properties";
constexpr const char* kVersionNotFound = "not found";

// Generators on the routing thread and on the query thread share one data set.
platform::CriticalSection& DataSetLock() {
    static platform::CriticalSection lock;
    return lock;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

ZiduvavDataSetGuard::ZiduvavDataSetGuard() { DataSetLock().Enter(); }
ZiduvavDataSetGuard::~ZiduvavDataSetGuard() { DataSetLock().Leave(); }

ZiduvavDataSet::ZiduvavDataSet() : ZiduvavDataSet(DefaultDataFileFactory()) {}

ZiduvavDataSet::ZiduvavDataSet(DataFileFactory factory)
    : factory_(std::move(factory)), directory_(kDefaultDirectory), tables_(std::make_shared<const ZiduvavTables>()) {
    // Made before the shared instance is done, the lock outlives it: the instance's destructor
    // at exit still takes it.
    static_cast<void>(DataSetLock());
}

ZiduvavDataSet::~ZiduvavDataSet() { Unmount(); }

ZiduvavDataSet& ZiduvavDataSet::Instance() {
    static ZiduvavDataSet dataSet;
    return dataSet;
}

// Has its own mount, selectors and tables but the same lock, so a long load here makes callers of
// the other instance wait.
ZiduvavDataSet& ZiduvavDataSet::DescriptionInstance() {
    static ZiduvavDataSet dataSet;
    return dataSet;
}

bool ZiduvavDataSet::Mount(std::wstring& path) {
    ZiduvavDataSetGuard guard;
    if (path.empty() || path == L"\\" || path == L"/") {
        directory_ = kDefaultDirectory;
        archivePath_ = kDefaultArchive;
    } else {
        // Upper-cased before the search because the extension is compared in capitals:
        // "/data/x.sfs" becomes archive "/DATA/X.SFS" with directory "/DATA\".
        for (wchar_t& c : path) c = ToUpperLatin1Char(c);
        if (path.find(kArchiveExtension) != std::wstring::npos) {
            archivePath_ = path;
            const size_t separator = path.find_last_of(L"\\/");
            directory_ = (separator == std::wstring::npos ? path : path.substr(0, separator)) + L"\\";
        } else {
            archivePath_.clear();
            directory_ = path;
            // File names are appended directly to the directory, so it has to end in a separator.
            if (!IsSeparator(path.back())) directory_ += L"\\";
        }
    }
    if (!archivePath_.empty() && !mount_.IsMounted(archivePath_) && !mount_.Mount(archivePath_.c_str())) {
        // The loads still find loose files in the folder.
        ReportZiduvavError(kZiduvavErrMount, kZiduvavSeverity, archivePath_.c_str(), L"", __LINE__);
    }
    return true;
}

bool ZiduvavDataSet::Unmount() {
    ZiduvavDataSetGuard guard;
    if (!archivePath_.empty() && mount_.IsMounted(archivePath_) && !mount_.UnmountAll()) {
        ReportZiduvavError(kZiduvavErrUnmount, kZiduvavSeverity, archivePath_.c_str(), L"", __LINE__);
    }
    archivePath_.clear();
    // Swaps in an empty snapshot instead of clearing the old one, which readers may still hold.
    // The decision tables, directory and version text are not reset.
    tables_ = std::make_shared<const ZiduvavTables>();
    return true;
}

quor::RefCntPtr<IDataFile> ZiduvavDataSet::Open(const wchar_t* name) const {
    return OpenDataFile(factory_, directory_, name);
}

quor::RefCntPtr<IDataFile> ZiduvavDataSet::OpenOrReport(const wchar_t* name, int code) const {
    quor::RefCntPtr<IDataFile> file = Open(name);
    // The load's own code replaces the open's code 10.
    if (!file) ReportZiduvavError(code, kZiduvavSeverity, L"", L"", __LINE__);
    return file;
}

quor::RefCntPtr<IDataFile> ZiduvavDataSet::OpenVariant(const wchar_t* plain, const wchar_t* tts, bool useTts) const {
    if (useTts) {
        // A failed open here records code 10 even if the plain file then opens, so that code alone
        // does not mean the load failed.
        quor::RefCntPtr<IDataFile> file = Open(tts);
        if (file) return file;
    }
    return Open(plain);
}

void ZiduvavDataSet::Publish(ZiduvavTables next) { tables_ = std::make_shared<const ZiduvavTables>(std::move(next)); }

template <class Table>
void ZiduvavDataSet::Replace(std::shared_ptr<const Table> ZiduvavTables::*member, Table content) {
    // Copies the four pointers, not the tables behind them. The caller must hold the guard from
    // this read until Publish is done, or two loads could start from the same snapshot and one
    // change would be lost.
    ZiduvavTables next = *tables_;
    next.*member = std::make_shared<const Table>(std::move(content));
    Publish(std::move(next));
}

// The template body is visible only in this source file, while the phrase, SOD and
// street-direction loads call it from another; a table of a new type needs its own line here.
template void ZiduvavDataSet::Replace(std::shared_ptr<const GuidanceTextMap> ZiduvavTables::*, GuidanceTextMap);
template void ZiduvavDataSet::Replace(std::shared_ptr<const StreetDirectionList> ZiduvavTables::*,
                                      StreetDirectionList);

bool ZiduvavDataSet::LoadGeneral() {
    ZiduvavDataSetGuard guard;
    // The text "not found" is remembered too, so after a missing version file later calls fail the
    // check without opening it again.
    if (versionText_.empty()) {
        quor::RefCntPtr<IDataFile> file = Open(kVersionFile);
        versionText_ = file ? DataFileLineReader(file).ReadRawLine() : std::string(kVersionNotFound);
    }
    if (AnsiToWide(versionText_.c_str()) != AnsiToWide(kVersion)) {
        ReportZiduvavError(kZiduvavErrVersion, kZiduvavSeverity, L"", L"", __LINE__);
        return false;
    }
    quor::RefCntPtr<IDataFile> file = OpenOrReport(kGeneralFile, kZiduvavErrGeneral);
    if (!file) return false;
    // Only added to: keys already known keep their text.
    GuidanceTextMap properties = *tables_->generalProperties;
    DataFileLineReader reader(std::move(file));
    ParseKeyValueTable(reader, properties, 0);
    Replace(&ZiduvavTables::generalProperties, std::move(properties));
    return true;
}

bool ZiduvavDataSet::LoadDecisionTables() {
    ZiduvavDataSetGuard guard;
    // Filled aside and published only on success, so a failed open keeps the list of the last
    // load.
    auto list = std::make_shared<DecisionTableList>();
    if (!ReadDecisionTables(factory_, directory_, *list)) {
        ReportZiduvavError(kZiduvavErrDecisionTables, kZiduvavSeverity, L"", L"", __LINE__);
        return false;
    }
    decisionTables_ = std::move(list);
    return true;
}

bool ZiduvavDataSet::LoadFor(std::wstring& path, const ZiduvavSelectors& s) {
    ZiduvavDataSetGuard guard;
    // The alt flag counts only while foot is unset: a change of alt from false to true remounts
    // when foot stays false, but not when foot stays true.
    if (lastFoot_ != s.foot || (!lastFoot_ && lastAlt_ != s.alt)) {
        Unmount();
        dataLoaded_ = false;
        lastTts_ = false;
        // No column from zero up equals -1, so the column tables load again below even when
        // language and profile are unchanged.
        lastLanguage_ = -1;
        lastProfile_ = -1;
    }
    if (!dataLoaded_) {
        Mount(path);
        // On failure dataLoaded_ stays false and the last foot and alt are not updated, so the
        // next call mounts and checks again.
        if (!LoadGeneral()) return false;
        (void)LoadDecisionTables();
        dataLoaded_ = true;
    }
    if (lastLanguage_ != s.language || lastProfile_ != s.profile || lastFoot_ != s.foot || lastTts_ != s.tts ||
        reloadTables_) {
        LoadColumnTables(s);
    }
    lastAlt_ = s.alt;
    lastFoot_ = s.foot;
    return true;
}

void ZiduvavDataSet::LoadColumnTables(const ZiduvavSelectors& s) {
    LoadPhraseTables(s.language, s.tts);
    (void)LoadSodTable(s.profile);
    if (s.tts) (void)LoadStreetDirections(s.language);
    // Recorded even when a table did not open, so LoadFor does not retry the files on every call
    // with the same selectors.
    lastLanguage_ = s.language;
    lastProfile_ = s.profile;
    lastTts_ = s.tts;
    reloadTables_ = false;
}

bool ZiduvavDataSet::IsLoaded() const {
    ZiduvavDataSetGuard guard;
    return dataLoaded_;
}

void ZiduvavDataSet::RequestTableReload(const ZiduvavSelectors& s) {
    ZiduvavDataSetGuard guard;
    if (lastLanguage_ == s.language && lastProfile_ == s.profile && lastTts_ == s.tts) return;
    // The last selectors are overwritten below, so LoadFor would see no difference; this flag
    // keeps the reload due. Repeating the request returns early above and leaves the flag set.
    reloadTables_ = true;
    lastLanguage_ = s.language;
    lastProfile_ = s.profile;
    lastTts_ = s.tts;
}

bool ZiduvavDataSet::ReloadTablesIfRequested(const ZiduvavSelectors& s) {
    ZiduvavDataSetGuard guard;
    // Before the data is loaded a request stays pending, and LoadFor carries it out.
    if (!reloadTables_ || !dataLoaded_) return false;
    LoadColumnTables(s);
    return true;
}

std::shared_ptr<const ZiduvavTables> ZiduvavDataSet::Tables() const {
    ZiduvavDataSetGuard guard;
    return tables_;
}

// Each call takes the current snapshot, so two calls can fall on either side of a reload; take
// Tables() once when texts must belong together.
std::shared_ptr<const GuidanceTextMap> ZiduvavDataSet::GeneralProperties() const { return Tables()->generalProperties; }
std::shared_ptr<const GuidanceTextMap> ZiduvavDataSet::PhraseTexts() const { return Tables()->phraseTexts; }
std::shared_ptr<const GuidanceTextMap> ZiduvavDataSet::SodTexts() const { return Tables()->sodTexts; }
std::shared_ptr<const StreetDirectionList> ZiduvavDataSet::StreetDirections() const {
    return Tables()->streetDirections;
}

std::shared_ptr<const DecisionTableList> ZiduvavDataSet::DecisionTables() const {
    ZiduvavDataSetGuard guard;
    return decisionTables_;
}

std::wstring ZiduvavDataSet::DataDirectory() const {
    ZiduvavDataSetGuard guard;
    return directory_;
}

std::wstring ZiduvavDataSet::ArchivePath() const {
    ZiduvavDataSetGuard guard;
    return archivePath_;
}

std::string ZiduvavDataSet::VersionText() const {
    ZiduvavDataSetGuard guard;
    return versionText_;
}
