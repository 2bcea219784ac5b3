#pragma once
// The guidance data set: mounts the guidance archive (or uses loose files of its folder),
// checks the data version and loads the general properties, phrase, SOD, street-direction
// and decision tables. One instance serves the whole process; generators on several
// threads share it. Every operation runs under one process-wide lock, and the tables are
// published as immutable counted snapshots: a reload never changes what a reader holds.
#include <memory>
#include <string>

#include "engine/guidance/Forward.h"
#include "engine/guidance/dataset/DataFileLines.h"
#include "engine/guidance/dataset/ZiduvavTables.h"
#include "foundation/sfs/SfsArchiveMount.h"

// What selects the archive variant and the table columns (from the advice parameters).
struct ZiduvavSelectors {
    bool foot = false;
    bool alt = false;
    int language = 0;
    int profile = 0;
    bool tts = false;
};

class ZiduvavDataSet {
public:
    static constexpr const char* kVersion = "6.2.16";

    ZiduvavDataSet();
    // Files made by the factory (tests count opens through it).
    explicit ZiduvavDataSet(DataFileFactory factory);
    virtual ~ZiduvavDataSet();
    ZiduvavDataSet(const ZiduvavDataSet&) = delete;
    ZiduvavDataSet& operator=(const ZiduvavDataSet&) = delete;

    // The process-wide data set.
    static ZiduvavDataSet& Instance();
    // The route description's own data set: a description built on the GUI thread while the
    // vehicle drives, perhaps for another archive variant or voice column, must neither
    // remount nor reselect the tables the running guidance loads from.
    static ZiduvavDataSet& DescriptionInstance();

    // Sets directory and archive from the path (upper-cased in place unless it is "",
    // "\" or "/") and mounts the archive unless it is mounted. Always true.
    bool Mount(std::wstring& path);
    // Unmounts, forgets the archive path and empties the tables; the version text stays.
    bool Unmount();
    // Version check (the text is read once per data set), then "General.properties".
    [[nodiscard]] bool LoadGeneral();
    // Phrase texts from SOA, SpokenDistances and RouteNumbers, each the _TTS file when tts
    // is set and it opens. Always true.
    bool LoadPhraseTables(int column, bool tts);
    [[nodiscard]] bool LoadSodTable(int column);
    [[nodiscard]] bool LoadStreetDirections(int column);
    [[nodiscard]] bool LoadDecisionTables();

    // The load-once rule of the advice generators: remounts when the archive variant
    // changed, loads version, properties and decision tables while not loaded, and the
    // column tables when their selectors changed. False when the data set is not loaded.
    [[nodiscard]] bool LoadFor(std::wstring& path, const ZiduvavSelectors& selectors);
    bool IsLoaded() const;
    // New parameters of a generator: when the language, profile or tts differ from the last
    // load's, they become the last ones and the column tables are due for a reload.
    void RequestTableReload(const ZiduvavSelectors& selectors);
    // Reloads the column tables for the selectors when a reload is due; true when it did.
    bool ReloadTablesIfRequested(const ZiduvavSelectors& selectors);

    std::shared_ptr<const ZiduvavTables> Tables() const;
    std::shared_ptr<const GuidanceTextMap> GeneralProperties() const;
    std::shared_ptr<const GuidanceTextMap> PhraseTexts() const;
    std::shared_ptr<const GuidanceTextMap> SodTexts() const;
    std::shared_ptr<const StreetDirectionList> StreetDirections() const;
    // Those of the last successful load; null before the first.
    std::shared_ptr<const DecisionTableList> DecisionTables() const;

    std::wstring DataDirectory() const;
    std::wstring ArchivePath() const;
    std::string VersionText() const;

private:
    quor::RefCntPtr<IDataFile> Open(const wchar_t* name) const;
    // Empty and the error code recorded when the file does not open.
    quor::RefCntPtr<IDataFile> OpenOrReport(const wchar_t* name, int code) const;
    // The _TTS file when tts is set and it opens, else the plain one.
    quor::RefCntPtr<IDataFile> OpenVariant(const wchar_t* plain, const wchar_t* tts, bool useTts) const;
    void Publish(ZiduvavTables next);
    // Publishes a snapshot that differs from the current one in one table.
    template <class Table>
    void Replace(std::shared_ptr<const Table> ZiduvavTables::*member, Table content);

    DataFileFactory factory_;
    std::wstring directory_;
    std::wstring archivePath_;
    SfsArchiveMount mount_;
    std::shared_ptr<const ZiduvavTables> tables_;
    std::shared_ptr<const DecisionTableList> decisionTables_;
    std::string versionText_;

    // Selectors of the last load.
    bool dataLoaded_ = false;
    bool lastFoot_ = false;
    bool lastAlt_ = false;
    int lastLanguage_ = -1;
    int lastProfile_ = -1;
    bool lastTts_ = false;
    bool reloadTables_ = false;

    void LoadColumnTables(const ZiduvavSelectors& selectors);
};
