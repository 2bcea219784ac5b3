// Seeds of the display formatters' entry: POI extra information with contacts in several
// orders, a repeated key, an ExtPoi section, and IDs that are no number or too long.
#include "fuzz/seeds/SeedFolder.h"

namespace {

void PoiExtraData(seeds::SeedFolder& out) {
    const char* entry = "poi_extra_data";
    out.Add(entry, "contacts", "phone=A1|www=B2|fax=C3");
    out.Add(entry, "reordered", "fax=C3|mail=x@y|www=B2|phone=A1");
    out.Add(entry, "repeated", "phone=Z9|phone=A1||fax=");
    out.Add(entry, "extpoi", "section=ExtPoi~ID=17~");
    out.Add(entry, "extpoi-bad", "x=1~section=ExtPoi~ID= 4x ~section=Other~ID=99999999999~");
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    PoiExtraData(out);
    return out.Finish();
}
