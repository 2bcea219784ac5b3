// The house numbers of the address stage: each number on the nearest segment of its street,
// and the per-element lists of "HouseNumbers.fsr".
#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "tools/mapc/AddressStage.h"
#include "tools/mapc/PostalFiles.h"

namespace mapc {

void AddressStage::AttachNumbers(const std::vector<AddressRoad>& roads, const std::vector<PlacedNumber>& numbers) {
    std::map<uint32_t, const AddressRoad*> byId;
    for (const AddressRoad& r : roads) byId.emplace(r.id, &r);
    std::map<std::pair<int, std::string>, std::vector<size_t>> byName;
    for (size_t k = 0; k < streets_.size(); ++k) byName[{streets_[k].municipality, streets_[k].name}].push_back(k);
    size_t unmatched = 0;
    for (const PlacedNumber& n : numbers) {
        const int muni = Municipality(areas_.Locate(n.at, 10));
        auto candidates = byName.find({muni, n.street});
        if (candidates == byName.end()) {
            ++unmatched;
            continue;
        }
        // The nearest segment of the street's pieces, and the side of it the number lies on.
        double best = 1e300;
        size_t street = 0;
        const AddressRoad* road = nullptr;
        double cross = 0, along = 0;
        MicroPoint foot;
        for (size_t k : candidates->second)
            for (uint32_t id : streets_[k].elements) {
                const AddressRoad& r = *byId.at(id);
                double walked = 0;
                for (size_t i = 0; i + 1 < r.points.size(); ++i) {
                    const double ax = r.points[i].lon, ay = r.points[i].lat;
                    const double scale = std::cos(ay * 1e-6 * M_PI / 180.0);
                    const double dx = (r.points[i + 1].lon - ax) * scale, dy = r.points[i + 1].lat - ay;
                    const double px = (n.at.lon - ax) * scale, py = n.at.lat - ay;
                    const double length = dx * dx + dy * dy;
                    const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0.0;
                    const double ex = px - t * dx, ey = py - t * dy;
                    const double d = std::sqrt(ex * ex + ey * ey);
                    if (d < best) {
                        best = d, street = k, road = &r, cross = dx * py - dy * px, along = walked + t * std::sqrt(length);
                        foot = {static_cast<int32_t>(ay + t * dy), static_cast<int32_t>(ax + t * dx / (scale > 0 ? scale : 1))};
                    }
                    walked += std::sqrt(length);
                }
            }
        if (road == nullptr) continue;
        Street& s = streets_[street];
        s.numbers[AreaNumber(s.municipality)].insert(n.number);
        if (road->area != s.municipality) s.numbers[AreaNumber(road->area)].insert(n.number);
        elementNumbers_[road->id].push_back({along, n.number, n.letter, cross > 0});
        numberLines_ += "number\t" + std::to_string(s.record) + "\t" + std::to_string(n.number) + (n.letter != 0 ? std::string(1, n.letter) : "") +
                        "\t" + (cross > 0 ? "left" : "right") + "\t" + std::to_string(road->id) + "\t" + std::to_string(foot.lat) + "\t" +
                        std::to_string(foot.lon) + "\n";
    }
    if (unmatched != 0)
        diag_.Warning(std::to_string(unmatched) + " house numbers name no street of their municipality: kept out of the street files");
}

// Per element its numbers on each side in the order along it, listed exactly (scheme 5):
// record k holds the k-th number of each side, 0 where a side has no more.
std::vector<uint8_t> AddressStage::HouseNumberFile() const {
    constexpr uint16_t kListedNumbers = 5;
    std::vector<testsupport::HouseNumberPair> pairs;
    for (const auto& [element, all] : elementNumbers_) {
        std::vector<SideNumber> sides[2];
        for (const SideNumber& n : all) sides[n.left ? 0 : 1].push_back(n);
        for (auto& side : sides)
            std::stable_sort(side.begin(), side.end(), [](const SideNumber& a, const SideNumber& b) {
                return std::tie(a.along, a.number, a.letter) < std::tie(b.along, b.number, b.letter);
            });
        for (size_t k = 0; k < std::max(sides[0].size(), sides[1].size()); ++k) {
            testsupport::HouseNumberPair p;
            p.elementId = static_cast<int32_t>(element);
            p.leftScheme = sides[0].empty() ? 0 : kListedNumbers;
            p.rightScheme = sides[1].empty() ? 0 : kListedNumbers;
            if (k < sides[0].size()) {
                p.leftNumber = static_cast<int32_t>(sides[0][k].number);
                p.leftSuffix = static_cast<int8_t>(std::toupper(static_cast<unsigned char>(sides[0][k].letter)));
            }
            if (k < sides[1].size()) {
                p.rightNumber = static_cast<int32_t>(sides[1][k].number);
                p.rightSuffix = static_cast<int8_t>(std::toupper(static_cast<unsigned char>(sides[1][k].letter)));
            }
            pairs.push_back(p);
        }
    }
    testsupport::FsrFileWriter file = testsupport::HouseNumbersFsr(pairs);
    file.pageSize = kPlaceFilePageSize;
    return file.Build();
}

}  // namespace mapc
