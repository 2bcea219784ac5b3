// Seeds of the not-found text's entry: language texts with the placeholders a language file
// may hold (and ones it should not), each followed by a zero and the place text.
#include <string>

#include "fuzz/seeds/SeedFolder.h"

namespace {

void NotFoundTexts(seeds::SeedFolder& out) {
    const std::string entry = "not_found_text";
    const auto seed = [&](const std::string& name, const std::string& text, const std::string& place) {
        std::string input = text;
        input.push_back('\0');
        input += place;
        out.Add(entry, name, seeds::Bytes(input));
    };
    seed("plain", "No %s found", "Main St Springfield");
    seed("wide", "Kein %ls gefunden", "Ulm");
    seed("upper", "%S introuvable", "Lyon");
    seed("several", "%s %s %n %d %p %x", "Main St");
    seed("percent", "100%% %s %", "Elm");
    seed("none", "Nothing found", "Elm");
    seed("empty-place", "No %s found", "");
    std::string many;
    for (int i = 0; i < 64; ++i) many += "%n%s%ls";
    seed("many", many, std::string(300, 'x'));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    NotFoundTexts(out);
    return out.Finish();
}
