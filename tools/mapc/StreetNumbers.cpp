// The house numbers of the address stage: each number on the nearest segment of its street,
// and the per-element slots of "HouseNumbers.fsr".
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <set>
#include <tuple>

#include "platform/text/TextConvert.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "tools/mapc/AddressStage.h"
#include "tools/mapc/PostalFiles.h"

namespace mapc {

namespace {

// A number whose street lies further than this from it belongs to some other street.
constexpr double kNumberReachMetres = 500;
// The house-number records of an element are slots spread evenly along it, each number in the
// slot nearest its own point: no slot is longer than this.
constexpr double kSlotMetres = 5;
// Slots of one element at most: the address search samples no more.
constexpr size_t kMaxSlots = 65536;
constexpr double kMetresPerMicroDegree = 0.1111951;

// Where a point meets a polyline: distance to it, distance along it from its first point and
// the side, in a plane of micro-degrees scaled at each segment's latitude.
struct Meeting {
    double distance = 1e300, along = 0, length = 0;
    bool left = false;
    MicroPoint foot;
};

Meeting Meet(const std::vector<MicroPoint>& points, const MicroPoint& at) {
    Meeting best;
    double walked = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double ax = points[i].lon, ay = points[i].lat;
        const double scale = std::cos(ay * 1e-6 * M_PI / 180.0);
        const double dx = (points[i + 1].lon - ax) * scale, dy = points[i + 1].lat - ay;
        const double px = (at.lon - ax) * scale, py = at.lat - ay;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0.0;
        const double ex = px - t * dx, ey = py - t * dy;
        const double d = std::sqrt(ex * ex + ey * ey);
        if (d < best.distance) {
            best.distance = d, best.left = dx * py - dy * px > 0, best.along = walked + t * std::sqrt(length);
            best.foot = {static_cast<int32_t>(ay + t * dy), static_cast<int32_t>(ax + t * dx / (scale > 0 ? scale : 1))};
        }
        walked += std::sqrt(length);
    }
    best.length = walked;
    return best;
}

}  // namespace

void AddressStage::AttachNumbers(const std::vector<AddressRoad>& roads, const std::vector<PlacedNumber>& numbers) {
    std::map<uint32_t, const AddressRoad*> byId;
    for (const AddressRoad& r : roads) byId.emplace(r.id, &r);
    // A number goes to the nearest street of its name, whichever municipality holds the street:
    // an address point near a border often lies in the next one.
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t k = 0; k < streets_.size(); ++k) byName[streets_[k].name].push_back(k);
    // Each street's box: a common name has a street in many towns, and only those within reach
    // of the number need their segments measured.
    struct Box {
        MicroPoint low{INT32_MAX, INT32_MAX}, high{INT32_MIN, INT32_MIN};
    };
    std::vector<Box> boxes(streets_.size());
    constexpr auto kReachMicro = static_cast<int64_t>(kNumberReachMetres / kMetresPerMicroDegree);
    for (size_t k = 0; k < streets_.size(); ++k) {
        Box& b = boxes[k];
        for (uint32_t id : streets_[k].elements)
            for (const MicroPoint& p : byId.at(id)->points) {
                b.low = {std::min(b.low.lat, p.lat), std::min(b.low.lon, p.lon)};
                b.high = {std::max(b.high.lat, p.lat), std::max(b.high.lon, p.lon)};
            }
    }
    std::set<std::string> warned;
    for (const PlacedNumber& n : numbers) {
        Meeting best;
        size_t street = 0;
        const AddressRoad* road = nullptr;
        // Degrees of longitude shrink towards the poles.
        const auto lonReach = static_cast<int64_t>(kReachMicro / std::max(0.05, std::cos(n.at.lat * 1e-6 * M_PI / 180.0)));
        if (auto candidates = byName.find(n.street); candidates != byName.end())
            for (size_t k : candidates->second) {
                const Box& b = boxes[k];
                if (n.at.lat < b.low.lat - kReachMicro || n.at.lat > b.high.lat + kReachMicro ||
                    n.at.lon < b.low.lon - lonReach || n.at.lon > b.high.lon + lonReach)
                    continue;
                for (uint32_t id : streets_[k].elements) {
                    const AddressRoad& r = *byId.at(id);
                    const Meeting m = Meet(r.points, n.at);
                    if (m.distance < best.distance) best = m, street = k, road = &r;
                }
            }
        if (road == nullptr || best.distance * kMetresPerMicroDegree > kNumberReachMetres) {
            // One line per object: an interpolation way gives many numbers.
            if (warned.insert(n.object).second)
                diag_.Warning("house number \"" + std::to_string(n.number) + (n.letter != 0 ? std::string(1, n.letter) : "") + "\" of " +
                              n.object + " names no street \"" + platform::WideToUtf8(platform::Cp1252ToWide(n.street)) + "\" near it: kept out of the street files");
            continue;
        }
        Street& s = streets_[street];
        s.numbers[AreaNumber(s.municipality)].insert(n.number);
        if (road->area != s.municipality) s.numbers[AreaNumber(road->area)].insert(n.number);
        ElementNumbers& element = elementNumbers_[road->id];
        element.length = best.length * kMetresPerMicroDegree;
        element.numbers.push_back({best.length > 0 ? best.along / best.length : 0.5, n.number, n.letter, best.left});
        numberLines_ += "number\t" + std::to_string(s.record) + "\t" + std::to_string(n.number) + (n.letter != 0 ? std::string(1, n.letter) : "") +
                        "\t" + (best.left ? "left" : "right") + "\t" + std::to_string(road->id) + "\t" + std::to_string(best.foot.lat) + "\t" +
                        std::to_string(best.foot.lon) + "\n";
    }
}

// Per element its numbers listed exactly, zeros kept (scheme 15): record k is the k-th of
// slots spread evenly along the element, and each number sits in the free slot nearest its
// own point, so the address search puts it there rather than at the element's middle.
std::vector<uint8_t> AddressStage::HouseNumberFile() const {
    constexpr uint16_t kListedPositioned = 15;
    std::vector<testsupport::HouseNumberPair> pairs;
    for (const auto& [element, numbers] : elementNumbers_) {
        std::vector<SideNumber> sides[2];
        for (const SideNumber& n : numbers.numbers) sides[n.left ? 0 : 1].push_back(n);
        size_t slots = static_cast<size_t>(std::ceil(numbers.length / kSlotMetres));
        for (auto& side : sides) {
            std::stable_sort(side.begin(), side.end(), [](const SideNumber& a, const SideNumber& b) {
                return std::tie(a.along, a.number, a.letter) < std::tie(b.along, b.number, b.letter);
            });
            slots = std::max(slots, side.size());
        }
        slots = std::clamp<size_t>(slots, 1, std::max(kMaxSlots, std::max(sides[0].size(), sides[1].size())));
        std::vector<testsupport::HouseNumberPair> records(slots);
        for (testsupport::HouseNumberPair& p : records) {
            p.elementId = static_cast<int32_t>(element);
            p.leftScheme = sides[0].empty() ? 0 : kListedPositioned;
            p.rightScheme = sides[1].empty() ? 0 : kListedPositioned;
        }
        for (int k = 0; k < 2; ++k) {
            const std::vector<SideNumber>& side = sides[k];
            // The nearest slot of each, then pushed apart in order along: forwards past the one
            // before, backwards below the one after and the last slot.
            std::vector<size_t> slot(side.size());
            for (size_t i = 0; i < side.size(); ++i) {
                const auto ideal = static_cast<size_t>(std::clamp(side[i].along * static_cast<double>(slots), 0.0, static_cast<double>(slots - 1)));
                slot[i] = i > 0 ? std::max(ideal, slot[i - 1] + 1) : ideal;
            }
            for (size_t i = side.size(); i-- > 0;) slot[i] = std::min(slot[i], i + 1 < side.size() ? slot[i + 1] - 1 : slots - 1);
            for (size_t i = 0; i < side.size(); ++i) {
                testsupport::HouseNumberPair& p = records[slot[i]];
                (k == 0 ? p.leftNumber : p.rightNumber) = static_cast<int32_t>(side[i].number);
                (k == 0 ? p.leftSuffix : p.rightSuffix) = static_cast<int8_t>(std::toupper(static_cast<unsigned char>(side[i].letter)));
            }
        }
        pairs.insert(pairs.end(), records.begin(), records.end());
    }
    testsupport::FsrFileWriter file = testsupport::HouseNumbersFsr(pairs);
    file.pageSize = kPlaceFilePageSize;
    return file.Build();
}

}  // namespace mapc
