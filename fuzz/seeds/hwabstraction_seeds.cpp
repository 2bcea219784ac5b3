// Seeds of the time text entry: zone rules, stored times and format patterns.
#include "fuzz/seeds/SeedFolder.h"

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    out.Add("time_text", "rule", "CET-1CEST,M3.5.0,M10.5.0/3");
    out.Add("time_text", "rule-julian", "EST5EDT4,J60/2:30,300/-1");
    out.Add("time_text", "stored", "30|15|12|1|7|2024|1|182");
    out.Add("time_text", "pattern", "%d.%m.%Y %H:%M:%S %A %%");
    return out.Finish();
}
