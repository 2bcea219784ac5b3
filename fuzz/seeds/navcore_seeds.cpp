// Seeds of the navigation core services' entries: POI attribute texts as the map gives them.
#include <string>

#include "fuzz/seeds/SeedFolder.h"

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    out.Add("poi_attributes", "one-way", "section=POIWarner~Direction=0~Angle=90");
    out.Add("poi_attributes", "both-ways", "name=Radar~section=POIWarner~Direction=1~Angle=275.5~section=Other~x=1");
    out.Add("poi_attributes", "damaged", "section~=~~Angle=~section=POIWarner~Angle=1e999~Angle=nan~Direction");
    out.Add("poi_attributes", "long", "section=POIWarner~Angle=" + std::string(4000, '9'));
    return out.Finish();
}
