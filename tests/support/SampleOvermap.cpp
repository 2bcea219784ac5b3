/*
 * Composes overmap archives in memory from XML text and language files. OvermapDocumentXml wraps a
 * body in the general section, MuseumArchive adds the language files to the two finished
 * documents, and OvermapArchive keeps everything by name until Build packs it. The samples return
 * the archive unpacked, so a test can replace or remove single files before calling Build.
 */
#include "tests/support/SampleOvermap.h"

#include "tests/support/writers/LocalisedTextFileWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace testsupport {

namespace {

// A missing text leaves the element out, while an empty one gives an element with nothing in it.
// The text is not escaped, so characters such as & must already be written as XML.
std::string Element(const std::string& name, const std::optional<std::string>& text) {
    if (!text) return "";
    return "<" + name + ">" + *text + "</" + name + ">";
}

// The two documents with the museum's text files in languages 1 and 2.
OvermapArchive MuseumArchive(const std::string& info, const std::string& data) {
    OvermapArchive archive;
    // Language 2 has no third text, so text number 3 exists in language 1 only. A hex escape runs
    // on over every following hex digit: the h after \xBC ends it, but a letter from a to f would
    // be swallowed.
    archive.File("PoiInfo.xml", info)
        .File("PoiData.xml", data)
        .File("Lang_1.dat", LocalisedTextFileWriter().Add("Museum guide").Add("Exhibitions").Add("Caf\xC3\xA9").Build())
        .File("Lang_2.dat", LocalisedTextFileWriter().Add("Museumsf\xC3\xBChrer").Add("Ausstellungen").Build());
    return archive;
}

}  // namespace

// The defaults give Default 1 followed by Language 1 and Language 2. The body is inserted as it
// stands after the general section.
std::string OvermapDocumentXml(const OvermapGeneralDesc& general, const std::string& body) {
    std::string languages = Element("Default", general.defaultLanguage);
    for (const std::string& language : general.languages) {
        languages += language.empty() ? "<Language/>" : Element("Language", language);
    }
    return "<?xml version=\"1.0\"?>\n<PoiOvermap>\n<General>" + Element("Version", general.version) +
           "<Languages>" + languages + "</Languages>" + Element("StringMode", general.stringMode) +
           "</General>\n" + body + "</PoiOvermap>\n";
}

// A second call with the same name replaces the earlier content, which lets a test swap one
// document of a sample.
OvermapArchive& OvermapArchive::File(const std::string& name, const std::vector<uint8_t>& bytes) {
    files_[name] = bytes;
    return *this;
}

OvermapArchive& OvermapArchive::File(const std::string& name, const std::string& text) {
    return File(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Removing a name that is not there changes nothing.
OvermapArchive& OvermapArchive::Remove(const std::string& name) {
    files_.erase(name);
    return *this;
}

std::vector<uint8_t> OvermapArchive::Build() const {
    SfsArchiveWriter writer;
    // The map hands the files over in name order, whatever the order of the File calls.
    for (const auto& [name, bytes] : files_) writer.AddFile(name, bytes);
    return writer.Build();
}

OvermapArchive SampleOvermap() {
    const OvermapGeneralDesc general;
    const std::string info = OvermapDocumentXml(general,
                                                "<Head><Text>1</Text><Bitmap>head.bmp</Bitmap></Head>\n"
                                                "<Page ID=\"1\"><Title>10</Title></Page>\n"
                                                "<Page ID=\"2\"><Title>11</Title></Page>\n");
    // Title 10 of the general pages matches POIText 10, which holds text number 2, "Exhibitions"
    // in language 1. Text 11 carries its words inline and in language 1 only. The title of page 3
    // lists language 2 first, so taking the first entry differs from taking the default language.
    // The route files are a plain name, a path out of the folder and one in a subfolder.
    const std::string data = OvermapDocumentXml(
        general,
        "<POI ID=\"7\">\n"
        "<POIText ID=\"10\">2</POIText>\n"
        "<POIText ID=\"11\"><Language ID=\"1\">Opening hours</Language></POIText>\n"
        "<Page ID=\"3\"><Title><Language ID=\"2\">Anfahrt</Language><Language ID=\"1\">Directions</Language>"
        "</Title></Page>\n"
        "<POIRoute><File>tour.rte</File><File>..\\outside.rte</File><File>sub\\back.rte</File></POIRoute>\n"
        "</POI>\n");
    return MuseumArchive(info, data);
}

OvermapArchive SamplePagesOvermap() {
    const OvermapGeneralDesc general;
    // Page 3 is left out here, since only the POIs bring it. Page 2 refers to sound 4, picture 6
    // and text 12 by id; the POI has to supply them. Backslashes are doubled for C++ and single in
    // the XML.
    const std::string info = OvermapDocumentXml(
        general,
        "<Page ID=\"1\"><Title>10</Title><Sound><File>intro.wav</File></Sound>\n"
        "<Block><Bitmap><File>a.bmp</File><Position>Right</Position></Bitmap>"
        "<Bitmap><File>pics\\b.bmp</File><Position>Top</Position></Bitmap>"
        "<Bitmap><File>c.bmp</File><Position>Middle</Position></Bitmap>"
        "<Text><Language ID=\"1\">[b]Welcome[b]</Language><Language ID=\"2\">[b]Willkommen[b]</Language></Text>"
        "</Block>\n"
        "<Block><Text><Language ID=\"1\">Plain words</Language></Text></Block>\n"
        "</Page>\n"
        "<Page ID=\"2\"><Title>11</Title><POISound><ID>4</ID></POISound>\n"
        "<Block><POIBitmap><ID>6</ID><Position>Bottom</Position></POIBitmap><POIText>12</POIText></Block>\n"
        "</Page>\n"
        "<Page ID=\"4\"><Sound><File>..\\..\\Windows\\alarm.wav</File></Sound>"
        "<Block><Text><Language ID=\"1\">Later</Language></Text></Block></Page>\n");
    // POI 7 defines every id that general page 2 refers to, POI 8 none of them. Both have a page 3
    // with different content, so a mix-up of the POIs shows. POI 7's page 1 shares its id with the
    // general page 1.
    const std::string data = OvermapDocumentXml(
        general,
        "<POI ID=\"7\">\n"
        "<POIText ID=\"10\">2</POIText>\n"
        "<POIText ID=\"11\"><Language ID=\"1\">Opening hours</Language></POIText>\n"
        "<POIText ID=\"12\"><Language ID=\"1\">Open daily</Language>"
        "<Language ID=\"2\">Taeglich</Language></POIText>\n"
        "<POIBitmap ID=\"6\">front.bmp</POIBitmap>\n"
        "<POISound ID=\"4\"><Language ID=\"1\">bell.wav</Language></POISound>\n"
        "<Page ID=\"1\"><Block><Text><Language ID=\"1\">Own note</Language></Text></Block></Page>\n"
        "<Page ID=\"3\"><Title><Language ID=\"1\">Directions</Language></Title>"
        "<Sound><File>sounds\\own.wav</File></Sound>\n"
        "<Block><Bitmap><File>map.png</File><Position>Left</Position></Bitmap>"
        "<Text><Language ID=\"2\">[u]Anfahrt[u]</Language><Language ID=\"1\">[u]Route[u]</Language></Text></Block>\n"
        "<Block><Text>3</Text></Block>\n"
        "</Page>\n"
        "</POI>\n"
        "<POI ID=\"8\"><Page ID=\"3\"><Sound><File>\\Card\\other.wav</File></Sound>"
        "<Block><Text><Language ID=\"1\">Elsewhere</Language></Text></Block></Page></POI>\n");
    return MuseumArchive(info, data);
}

}  // namespace testsupport
