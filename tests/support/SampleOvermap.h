#pragma once
// POI overmap archives for the tests and the fuzz seeds: the information and data
// documents ("PoiInfo.xml", "PoiData.xml") built from parts, the per-language text files,
// and all of them packed into one archive.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct OvermapGeneralDesc {
    std::optional<std::string> version = "1.5";
    std::optional<std::string> defaultLanguage = "1";
    std::optional<std::string> stringMode = "UTF8";
    // One Language element each; an empty text gives an element without value.
    std::vector<std::string> languages = {"1", "2"};
};

// <PoiOvermap> with the general section and the body.
std::string OvermapDocumentXml(const OvermapGeneralDesc& general, const std::string& body);

class OvermapArchive {
public:
    OvermapArchive& File(const std::string& name, const std::vector<uint8_t>& bytes);
    OvermapArchive& File(const std::string& name, const std::string& text);
    OvermapArchive& Remove(const std::string& name);
    std::vector<uint8_t> Build() const;
    const std::map<std::string, std::vector<uint8_t>>& Files() const { return files_; }

private:
    std::map<std::string, std::vector<uint8_t>> files_;
};

// Header text 1 and picture "head.bmp"; general pages 1 and 2 (titles 10 and 11); POI 7
// with its own page 3, texts in languages 1 (default) and 2, and two route files (one
// reaching outside the folder). Language 1: "Museum guide", "Exhibitions", "Caf\u00e9";
// language 2: "Museumsf\u00fchrer", "Ausstellungen".
OvermapArchive SampleOvermap();

// Information pages, default language 1. General page 1: a sound, block 0 with three
// pictures (a.bmp Right, pics\b.bmp Top, c.bmp Middle) and the text "[b]Welcome[b]"
// ("[b]Willkommen[b]" in language 2), block 1 with a text only. General page 2: POI sound 4,
// a block with POI picture 6 (Bottom) and POI text 12. General page 4: a sound outside the
// folder and a text. POI 7: picture 6 "front.bmp", text 12, sound 4 in language 1 only, a
// text block of its own on page 1 and its own page 3 (a sound, a block with "map.png" and
// "[u]Route[u]", a block with text number 3, "Caf\u00e9"). POI 8: only its page 3 (an
// absolute sound path and a text).
OvermapArchive SamplePagesOvermap();

}  // namespace testsupport
