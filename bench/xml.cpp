// Loading XML files (bytes to tree) and saving them (tree to UTF-8 bytes): our parser and
// printer next to expat parsing the same bytes with counting callbacks, and pugixml
// building and saving its own tree. The documents are generated here, 1 to 2 MB each:
// settings-like, multilingual text, attribute-heavy records, and long running text.
// Every benchmark reports bytes per second of the document's file form.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include <expat.h>
#include <malloc.h>
#include <pugixml.hpp>

#include "bench/RatioReporter.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlFile.h"

namespace {

// Generates four XML documents and measures three parsers and two printers on them. The generators
// append to a string until it reaches this size, so a document ends slightly above 3 * 524288 =
// 1572864 bytes. Documents() builds the set once and keeps it, and a benchmark picks its document
// by the index in its argument. Fixed seeds give the same documents on each run of a build, so
// results can be compared between runs. The main function pairs the benchmarks by name for the
// ratio report, which ties it to the names made by AllDocuments.
constexpr size_t kDocumentBytes = 3u << 19;  // 1.5 MB

std::string Settings() {
    // Some literals are split because a hex escape takes in every hex digit that follows: without
    // the gap, the "e" after \x9F would become part of the escape. Entities are already escaped
    // here, since the strings go into the markup unchanged.
    static const char* const kNames[] = {"Hauptstra\xC3\x9F" "e", "Z\xC3\xBCrich &amp; Umgebung", "Rue de la Gare",
                                         "Caf\xC3\xA9 &lt;Nord&gt;", "Main Street", "K\xC3\xB8" "benhavn"};
    std::mt19937 rng(123);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>WF</Product>\n"
                      "    <Version>6.0</Version>\n";
    int section = 0;
    // The size is tested only between sections, so the last one is always complete and the
    // document stays well formed.
    while (out.size() < kDocumentBytes) {
        // Single and double quotes are mixed on purpose of coverage: a parser must accept both
        // around attribute values.
        out += "    <Section ID=\"" + std::to_string(section) + "\" Kind='user'>\n";
        // Sections 0, 7, 14 and so on carry a comment, so that comment handling is part of the
        // load as well.
        if (section % 7 == 0) out += "        <!-- section " + std::to_string(section) + " -->\n";
        for (int i = 0; i < 12; ++i) {
            switch (rng() % 4) {
                case 0: out += "        <Volume>" + std::to_string(rng() % 100) + "</Volume>\n"; break;
                case 1: out += "        <Enabled>" + std::string(rng() % 2 ? "1" : "0") + "</Enabled>\n"; break;
                case 2:
                    out += "        <Destination Lat=\"" + std::to_string(rng() % 90000000) + "\" Lon=\"" +
                           std::to_string(rng() % 180000000) + "\">\n            <Name>" + kNames[rng() % 6] +
                           "</Name>\n            <Empty />\n        </Destination>\n";
                    break;
                default: out += "        <Scale>" + std::to_string(rng() % 1000) + ".25</Scale>\n"; break;
            }
        }
        out += "    </Section>\n";
        ++section;
    }
    out += "</Settings>\n";
    return out;
}

// Place names and phrases in Greek, Cyrillic, Chinese, Japanese, Arabic, Hebrew, Turkish,
// Polish and German, with element names in several scripts too.
std::string Multilingual() {
    // The modulus in the loop below must equal the number of entries, 9 here and 4 for kElements.
    // Adjacent literals without a comma form one entry.
    static const char* const kTexts[] = {
        "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xCE\xBA\xCE\xAD\xCE\xBD\xCF\x84\xCF\x81\xCE\xBF",
        "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0, \xD1\x83\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0 "
        "\xD0\xA2\xD0\xB2\xD0\xB5\xD1\x80\xD1\x81\xD0\xBA\xD0\xB0\xD1\x8F",
        "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\xE6\x9C\x9D\xE9\x98\xB3\xE5\x8C\xBA\xE5\xBB\xBA\xE5\x9B\xBD\xE8\xB7\xAF",
        "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE6\xB8\x8B\xE8\xB0\xB7\xE5\x8C\xBA \xE3\x81\x99\xE3\x81\x90\xE5\x8F\xB3",
        "\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9 \xD8\xB4\xD8\xA7\xD8\xB1\xD8\xB9 \xD8\xA7\xD9\x84\xD9\x86\xD9\x8A\xD9\x84",
        "\xD7\x99\xD7\xA8\xD7\x95\xD7\xA9\xD7\x9C\xD7\x99\xD7\x9D \xD7\xA8\xD7\x97\xD7\x95\xD7\x91 \xD7\x99\xD7\xA4\xD7\x95",
        "\xC4\xB0stanbul \xC5\x9F" "ehir merkezi, Be\xC5\x9Fikta\xC5\x9F",
        "Krak\xC3\xB3w, ulica \xC5\x9Awi\xC4\x99tego Jana &amp; Rynek G\xC5\x82\xC3\xB3wny",
        "M\xC3\xBCnchen, Ludwigstra\xC3\x9F" "e 12",
    };
    static const char* const kElements[] = {"Name", "\xCE\x8C\xCE\xBD\xCE\xBF\xCE\xBC\xCE\xB1",
                                            "\xD0\x98\xD0\xBC\xD1\x8F", "\xE5\x90\x8D\xE5\x89\x8D"};
    std::mt19937 rng(7);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Places>\n";
    int n = 0;
    while (out.size() < kDocumentBytes) {
        // Drawn once and kept, because the opening and closing tags must carry the same name.
        const char* element = kElements[rng() % 4];
        out += "  <Place id=\"" + std::to_string(n++) + "\">\n    <" + element + ">" + kTexts[rng() % 9] + "</" +
               element + ">\n    <Note>" + kTexts[rng() % 9] + " \xE2\x80\x94 " + kTexts[rng() % 9] +
               "</Note>\n  </Place>\n";
    }
    out += "</Places>\n";
    return out;
}

// Point-of-interest records made of nothing but attributes.
std::string AttributeHeavy() {
    std::mt19937 rng(11);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Pois>\n";
    int n = 0;
    while (out.size() < kDocumentBytes) {
        // Each record is a single empty element with ten attributes and no text, so the work lies
        // in names, quotes and values.
        out += "  <Poi id=\"" + std::to_string(n++) + "\" lat=\"" + std::to_string(rng() % 90000000) + "\" lon=\"" +
               std::to_string(rng() % 180000000) + "\" type=\"" + std::to_string(rng() % 400) +
               "\" name=\"Tankstelle " + std::to_string(rng() % 1000) + "\" city=\"Stuttgart\" zip=\"7" +
               std::to_string(10000 + rng() % 9000) + "\" phone=\"+49 711 " + std::to_string(rng() % 1000000) +
               "\" open='06:00-22:00' flags=\"" + std::to_string(rng() % 16) + "\" />\n";
    }
    out += "</Pois>\n";
    return out;
}

// Pages of running text with line breaks and indentation inside the paragraphs.
std::string TextHeavy() {
    static const char* const kWords[] = {"the",   "route",  "follows", "river", "valley",   "towards", "north",
                                         "bridge", "turn",   "left",    "after", "junction", "keep",    "motorway",
                                         "exit",  "centre", "station", "ferry", "toll",     "&amp;"};
    std::mt19937 rng(5);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Guide>\n";
    int page = 0;
    while (out.size() < kDocumentBytes) {
        ++page;
        out += "  <Page number=\"" + std::to_string(page) + "\">\n    <Title>Stage " + std::to_string(page) +
               "</Title>\n";
        for (int p = 0; p < 4; ++p) {
            out += "    <Paragraph>\n      ";
            // A page has 4 * 120 = 480 words. Within a paragraph a line break follows each 14th
            // word, at w = 13, 27 and so on up to 111, which leaves 8 words for the last line.
            for (int w = 0; w < 120; ++w) {
                out += kWords[rng() % 20];
                out += (w % 14 == 13) ? "\n      " : " ";
            }
            out += "\n    </Paragraph>\n";
        }
        out += "  </Page>\n";
    }
    out += "</Guide>\n";
    return out;
}

struct Document {
    const char* name;
    std::string bytes;
};

// The order sets the meaning of the benchmark argument: 0 is settings, 3 is text. The first call
// generates all four; main makes it while building the comparison names, before the benchmarks
// run.
const Document* Documents() {
    static const Document documents[] = {
        {"settings", Settings()},
        {"multilingual", Multilingual()},
        {"attributes", AttributeHeavy()},
        {"text", TextHeavy()},
    };
    return documents;
}
// Must match the number of entries in Documents(), since both AllDocuments and main count up to it
// and index the array unchecked.
constexpr int kDocumentCount = 4;

const std::string& Bytes(benchmark::State& state) { return Documents()[state.range(0)].bytes; }

// The document is created and destroyed inside the loop, so the time covers building the tree and
// freeing it. BM_PugixmlLoad is laid out the same way.
void BM_XmlLoad(benchmark::State& state) {
    const std::string& bytes = Bytes(state);
    for (auto _ : state) {
        XmlDocument document;
        if (!document.ParseFileBytes(bytes)) throw std::runtime_error("parse failed");
        benchmark::DoNotOptimize(document.FirstChild());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Gives the expat callbacks something to do, so that the parser's events are consumed without a
// tree being built.
struct ExpatCounts {
    size_t elements = 0;
    size_t attributes = 0;
    size_t characters = 0;
};

void BM_ExpatCount(benchmark::State& state) {
    const std::string& bytes = Bytes(state);
    for (auto _ : state) {
        ExpatCounts counts;
        XML_Parser parser = XML_ParserCreate(nullptr);
        // The handlers are lambdas without captures, as expat takes plain function pointers. This
        // pointer is how they reach counts, so counts must outlive the parse.
        XML_SetUserData(parser, &counts);
        XML_SetElementHandler(
            parser,
            [](void* data, const XML_Char*, const XML_Char** attributes) {
                auto* c = static_cast<ExpatCounts*>(data);
                ++c->elements;
                // Expat passes names and values alternating in one array that ends with null,
                // hence the step of two. Ten attributes make 20 pointers and then the null.
                while (*attributes != nullptr) {
                    ++c->attributes;
                    attributes += 2;
                }
            },
            [](void*, const XML_Char*) {});
        // Expat may deliver one run of text in several calls, so the lengths are added up. The
        // text has no terminating zero; length is the only bound.
        XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char*, int length) {
            static_cast<ExpatCounts*>(data)->characters += static_cast<size_t>(length);
        });
        // The final 1 marks this as the last piece of input, which makes expat report an
        // unfinished document as an error.
        if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), 1) != XML_STATUS_OK) {
            // The parser is a C handle without a destructor, so it has to be freed by hand before
            // the exception leaves.
            XML_ParserFree(parser);
            throw std::runtime_error("expat failed");
        }
        XML_ParserFree(parser);
        benchmark::DoNotOptimize(counts.elements);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_PugixmlLoad(benchmark::State& state) {
    const std::string& bytes = Bytes(state);
    for (auto _ : state) {
        pugi::xml_document document;
        // load_buffer works on a copy of its own and leaves the shared bytes unchanged for the
        // next iteration and the other benchmarks.
        if (!document.load_buffer(bytes.data(), bytes.size())) throw std::runtime_error("pugixml failed");
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Parsing happens once, outside the loop, so only printing is timed. Throughput is based on the
// size of the printed output rather than the input, because the two can differ in length.
void BM_XmlPrint(benchmark::State& state) {
    const std::string& bytes = Bytes(state);
    XmlDocument document;
    if (!document.ParseFileBytes(bytes)) throw std::runtime_error("parse failed");
    size_t written = 0;
    for (auto _ : state) {
        const std::string file = document.PrintToFileBytes();
        written = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}

void BM_PugixmlSave(benchmark::State& state) {
    const std::string& bytes = Bytes(state);
    pugi::xml_document document;
    document.load_buffer(bytes.data(), bytes.size());
    size_t written = 0;
    for (auto _ : state) {
        std::ostringstream file;
        document.save(file, "    ", pugi::format_default, pugi::encoding_utf8);
        // str() copies the stream's contents, so the timed part ends with the whole output in one
        // string, as it does in BM_XmlPrint.
        written = file.str().size();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}

// The argument name becomes part of the benchmark name, as in BM_XmlLoad/doc:0. The names put
// together in main rely on this form.
void AllDocuments(benchmark::internal::Benchmark* b) {
    b->ArgName("doc")->Unit(benchmark::kMillisecond);
    for (int i = 0; i < kDocumentCount; ++i) b->Arg(i);
}

}  // namespace

BENCHMARK(BM_XmlLoad)->Apply(AllDocuments);
BENCHMARK(BM_ExpatCount)->Apply(AllDocuments);
BENCHMARK(BM_PugixmlLoad)->Apply(AllDocuments);
BENCHMARK(BM_XmlPrint)->Apply(AllDocuments);
BENCHMARK(BM_PugixmlSave)->Apply(AllDocuments);

int main(int argc, char** argv) {
    // The C library's heap set up like the program's memory manager: blocks from 256 KB
    // are mapped on their own and unmapped when freed, smaller ones stay in the heap.
    // Without this the C library grows and trims its heap between iterations at its own
    // discretion, and every side's result depends on what ran before it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Up to 1 GB of free memory at the top of the heap is kept instead of being returned to the
    // system. Setting these thresholds by hand also stops glibc from adjusting them while the
    // program runs.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::vector<bench::Comparison> comparisons;
    for (int i = 0; i < kDocumentCount; ++i) {
        // Has to repeat the name the benchmark library builds from AllDocuments: index 2 gives
        // "/doc:2", and with it "BM_XmlLoad/doc:2".
        const std::string arg = "/doc:" + std::to_string(i);
        const std::string name = Documents()[i].name;
        comparisons.push_back({"xml load " + name + " vs expat", "BM_XmlLoad" + arg, "BM_ExpatCount" + arg});
        comparisons.push_back({"xml load " + name + " vs pugixml", "BM_XmlLoad" + arg, "BM_PugixmlLoad" + arg});
        comparisons.push_back({"xml print " + name + " vs pugixml", "BM_XmlPrint" + arg, "BM_PugixmlSave" + arg});
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
