// Loading and saving a settings file: our parser (bytes decoded, then parsed into the
// tree) next to expat on the same 1 MB of UTF-8, and our printer writing it back.
// Every benchmark reports bytes per second of the document's file form.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include <expat.h>

#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlFile.h"

namespace {

constexpr size_t kDocumentBytes = 1u << 20;

// Sections of indented settings with attributes, numbers, flags, names with entity
// references and non-ASCII letters, and a comment now and then.
const std::string& SettingsLikeDocument() {
    static const std::string document = [] {
        static const char* const kNames[] = {"Hauptstra\xC3\x9F" "e", "Z\xC3\xBCrich &amp; Umgebung", "Rue de la Gare",
                                             "Caf\xC3\xA9 &lt;Nord&gt;", "Main Street", "K\xC3\xB8" "benhavn"};
        std::mt19937 rng(123);
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>WF</Product>\n"
                          "    <Version>6.0</Version>\n";
        int section = 0;
        while (out.size() < kDocumentBytes - 4096) {
            out += "    <Section ID=\"" + std::to_string(section) + "\" Kind='user'>\n";
            if (section % 7 == 0) out += "        <!-- section " + std::to_string(section) + " -->\n";
            for (int i = 0; i < 12; ++i) {
                switch (rng() % 4) {
                    case 0:
                        out += "        <Volume>" + std::to_string(rng() % 100) + "</Volume>\n";
                        break;
                    case 1:
                        out += "        <Enabled>" + std::string(rng() % 2 ? "1" : "0") + "</Enabled>\n";
                        break;
                    case 2:
                        out += "        <Destination Lat=\"" + std::to_string(rng() % 90000000) + "\" Lon=\"" +
                               std::to_string(rng() % 180000000) + "\">\n            <Name>" + kNames[rng() % 6] +
                               "</Name>\n            <Empty />\n        </Destination>\n";
                        break;
                    default:
                        out += "        <Scale>" + std::to_string(rng() % 1000) + ".25</Scale>\n";
                        break;
                }
            }
            out += "    </Section>\n";
            ++section;
        }
        out += "</Settings>\n";
        return out;
    }();
    return document;
}

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

void BM_XmlParse(benchmark::State& state) {
    const std::string& bytes = SettingsLikeDocument();
    for (auto _ : state) {
        const std::wstring text = XmlDecodeFileBytes(Bytes(bytes), bytes.size());
        XmlDocument document;
        document.Parse(text.c_str(), nullptr);
        if (document.Error()) throw std::runtime_error("parse failed");
        benchmark::DoNotOptimize(document.FirstChild());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond);

struct ExpatCounts {
    size_t elements = 0;
    size_t characters = 0;
};

void BM_ExpatParse(benchmark::State& state) {
    const std::string& bytes = SettingsLikeDocument();
    for (auto _ : state) {
        ExpatCounts counts;
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, &counts);
        XML_SetElementHandler(
            parser, [](void* data, const XML_Char*, const XML_Char**) { ++static_cast<ExpatCounts*>(data)->elements; },
            [](void*, const XML_Char*) {});
        XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char*, int length) {
            static_cast<ExpatCounts*>(data)->characters += static_cast<size_t>(length);
        });
        if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), 1) != XML_STATUS_OK) {
            XML_ParserFree(parser);
            throw std::runtime_error("expat failed");
        }
        XML_ParserFree(parser);
        benchmark::DoNotOptimize(counts.elements);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ExpatParse)->Unit(benchmark::kMillisecond);

void BM_XmlPrint(benchmark::State& state) {
    const std::string& bytes = SettingsLikeDocument();
    const std::wstring text = XmlDecodeFileBytes(Bytes(bytes), bytes.size());
    XmlDocument document;
    document.Parse(text.c_str(), nullptr);
    size_t written = 0;
    for (auto _ : state) {
        const std::string file = XmlEncodeFileText(document.PrintToString());
        written = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}
BENCHMARK(BM_XmlPrint)->Unit(benchmark::kMillisecond);

}  // namespace
