#pragma once
// The parsed documents of every overmap archive opened so far, the pair made current
// last with the general values of both, and value lookups by key path.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/xml/Forward.h"
#include "search/overmap/Forward.h"

struct PoiOvermapGeneral {
    int32_t defaultLanguage = 0;
    float version = 0.0f;
    std::wstring stringMode;
    std::vector<int32_t> languages;
};

class PoiOvermapInfo {
public:
    static constexpr int kInfoDocument = 0;
    static constexpr int kDataDocument = 1;

    explicit PoiOvermapInfo(IPoiOvermapFiles& files);
    // The owner unloads first; the documents are not deleted here.
    virtual ~PoiOvermapInfo();
    PoiOvermapInfo(const PoiOvermapInfo&) = delete;
    PoiOvermapInfo& operator=(const PoiOvermapInfo&) = delete;

    // Mounts the archive and reads both documents. A missing file or archive leaves the
    // current documents as they were; documents without their general values leave none
    // current.
    [[nodiscard]] bool Load(const std::wstring& archivePath);
    // The loaded documents of exactly that path; null when it was not loaded.
    PoiOvermapDocuments* Select(const std::wstring& archivePath);
    // False for null, and (with nothing current) for a set that misses a document.
    [[nodiscard]] bool MakeCurrent(PoiOvermapDocuments* documents);
    // Unmounts and deletes every loaded archive; nothing is current afterwards.
    bool UnloadAll();
    [[nodiscard]] bool ReadGeneral();

    // kInfoDocument or kDataDocument of the current pair; null for anything else.
    XmlDocument* GetDocument(int which) const;
    PoiOvermapDocuments* GetCurrent() const { return current_; }
    // Whether the current data document offers the language.
    bool HasLanguage(int32_t language) const;
    const PoiOvermapGeneral& InfoGeneral() const { return infoGeneral_; }
    const PoiOvermapGeneral& DataGeneral() const { return dataGeneral_; }
    size_t LoadedCount() const { return loaded_.size(); }

    // "/PoiOvermap/Head/Text", -1 when absent.
    static int32_t GetHeadText(XmlDocument* document);
    // False, out unchanged, for a null document or a missing value.
    [[nodiscard]] static bool GetFloat(XmlDocument* document, const std::wstring& path, float& out);
    [[nodiscard]] static bool GetInt(XmlDocument* document, const std::wstring& path, int32_t& out);
    [[nodiscard]] static bool GetValue(XmlDocument* document, const std::wstring& path, std::wstring& out);
    // Appends the values of every matching element.
    [[nodiscard]] static bool GetValues(XmlDocument* document, const std::wstring& path,
                                        std::vector<std::wstring>& out);

private:
    // The whole file of the entry's folder parsed into document; false for a missing or
    // empty file.
    bool ReadDocument(const wchar_t* fileName, const PoiOvermapDocuments& entry, XmlDocument& document);
    static bool ReadGeneralOf(XmlDocument* document, PoiOvermapGeneral& general);
    void ClearCurrent();

    IPoiOvermapFiles& files_;
    PoiOvermapDocuments* current_ = nullptr;
    XmlDocument* currentInfo_ = nullptr;
    XmlDocument* currentData_ = nullptr;
    std::map<std::wstring, std::unique_ptr<PoiOvermapDocuments>> loaded_;
    std::map<std::wstring, std::unique_ptr<PoiOvermapDocuments>>::iterator lastSelected_ = loaded_.end();
    PoiOvermapGeneral infoGeneral_;
    PoiOvermapGeneral dataGeneral_;
};
