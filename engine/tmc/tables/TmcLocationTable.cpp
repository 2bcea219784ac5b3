#include "engine/tmc/tables/TmcLocationTable.h"

#include "engine/tmc/TmcConstants.h"

namespace {

using TmcLocationTableFields = TmcTableLines::Fields;

constexpr size_t kTableFields = 5;
constexpr size_t kRoadFields = 7;
constexpr size_t kPointFields = 12;
constexpr int64_t kMaxCountryCode = 15;
constexpr int64_t kMaxTableNumber = 63;
constexpr int64_t kMaxLocationCode = 65534;
constexpr int64_t kMaxRoadCode = 65535;
constexpr int64_t kMaxRoadClass = 2;
constexpr size_t kMaxRoadNumberLength = 15;
constexpr int64_t kMaxLongitude = 180000000;
constexpr int64_t kMaxLatitude = 90000000;
constexpr int64_t kMaxCountryNumber = 255;

}  // namespace

const TmcRoad* TmcLocationTable::FindRoad(uint16_t code) const {
    const auto it = roads_.find(code);
    return it == roads_.end() ? nullptr : &it->second;
}

const TmcPoint* TmcLocationTable::FindPoint(uint16_t code) const {
    const auto it = points_.find(code);
    return it == points_.end() ? nullptr : &it->second;
}

bool TmcLocationTable::AddRoad(TmcRoad road) {
    const uint16_t code = road.code;
    return roads_.emplace(code, std::move(road)).second;
}

bool TmcLocationTable::AddPoint(TmcPoint point) {
    const uint16_t code = point.code;
    return points_.emplace(code, std::move(point)).second;
}

TmcLocationTable* TmcLocationTables::FindExact(int64_t countryCode, int64_t tableNumber) {
    const auto it = tables_.find({static_cast<uint8_t>(countryCode), static_cast<uint8_t>(tableNumber)});
    return it == tables_.end() ? nullptr : &it->second;
}

const TmcLocationTable* TmcLocationTables::Find(uint8_t countryCode, uint8_t tableNumber) const {
    if (tableNumber != 0) {
        const auto it = tables_.find({countryCode, tableNumber});
        return it == tables_.end() ? nullptr : &it->second;
    }
    const TmcLocationTable* only = nullptr;
    for (auto it = tables_.lower_bound({countryCode, 0}); it != tables_.end() && it->first.first == countryCode; ++it) {
        if (only != nullptr) return nullptr;
        only = &it->second;
    }
    return only;
}

void TmcLocationTables::ParseTables(std::string_view text) {
    TmcTableLines::ForEach(text, stats_, [this](const TmcLocationTableFields& f) {
        int64_t cc = 0, ltn = 0, country = 0;
        if (f.size() < kTableFields || !TmcTableLines::ParseInt(f[0], 1, kMaxCountryCode, cc) ||
            !TmcTableLines::ParseInt(f[1], 1, kMaxTableNumber, ltn) ||
            !TmcTableLines::ParseInt(f[2], 0, kMaxCountryNumber, country)) {
            return TmcLineResult::Skipped;
        }
        TmcTableInfo info;
        info.countryCode = static_cast<uint8_t>(cc);
        info.tableNumber = static_cast<uint8_t>(ltn);
        info.country = static_cast<int>(country);
        info.vehicleCode = TmcTableLines::ToWide(f[3]);
        info.name = TmcTableLines::ToWide(f[4]);
        const bool added =
            tables_.emplace(std::make_pair(info.countryCode, info.tableNumber), TmcLocationTable(std::move(info)))
                .second;
        return added ? TmcLineResult::Accepted : TmcLineResult::Duplicate;
    });
}

void TmcLocationTables::ParseRoads(std::string_view text) {
    TmcTableLines::ForEach(text, stats_, [this](const TmcLocationTableFields& f) {
        int64_t cc = 0, ltn = 0, code = 0, roadClass = 0;
        if (f.size() < kRoadFields || !TmcTableLines::ParseInt(f[0], 1, kMaxCountryCode, cc) ||
            !TmcTableLines::ParseInt(f[1], 1, kMaxTableNumber, ltn) ||
            !TmcTableLines::ParseInt(f[2], 1, kMaxRoadCode, code) ||
            !TmcTableLines::ParseInt(f[3], 0, kMaxRoadClass, roadClass)) {
            return TmcLineResult::Skipped;
        }
        TmcLocationTable* table = FindExact(cc, ltn);
        TmcRoad road;
        road.code = static_cast<uint16_t>(code);
        road.roadClass = static_cast<int>(roadClass);
        road.number = TmcTableLines::ToWide(f[4]);
        road.firstEnd = TmcTableLines::ToWide(f[5]);
        road.secondEnd = TmcTableLines::ToWide(f[6]);
        if (table == nullptr || road.number.size() > kMaxRoadNumberLength) return TmcLineResult::Skipped;
        return table->AddRoad(std::move(road)) ? TmcLineResult::Accepted : TmcLineResult::Duplicate;
    });
}

void TmcLocationTables::ParsePoints(std::string_view text) {
    TmcTableLines::ForEach(text, stats_, [this](const TmcLocationTableFields& f) {
        int64_t cc = 0, ltn = 0, code = 0, road = 0, positive = 0, negative = 0, lon = 0, lat = 0;
        if (f.size() < kPointFields || !TmcTableLines::ParseInt(f[0], 1, kMaxCountryCode, cc) ||
            !TmcTableLines::ParseInt(f[1], 1, kMaxTableNumber, ltn) ||
            !TmcTableLines::ParseInt(f[2], 1, kMaxLocationCode, code) ||
            !TmcTableLines::ParseInt(f[3], 0, kMaxRoadCode, road) ||
            !TmcTableLines::ParseInt(f[6], 0, kMaxLocationCode, positive) ||
            !TmcTableLines::ParseInt(f[7], 0, kMaxLocationCode, negative) ||
            !TmcTableLines::ParseInt(f[8], -kMaxLongitude, kMaxLongitude, lon) ||
            !TmcTableLines::ParseInt(f[9], -kMaxLatitude, kMaxLatitude, lat)) {
            return TmcLineResult::Skipped;
        }
        TmcLocationTable* table = FindExact(cc, ltn);
        if (table == nullptr) return TmcLineResult::Skipped;
        TmcPoint point;
        if (!ParseLinks(f[10], point.positiveLinks) || !ParseLinks(f[11], point.negativeLinks)) {
            return TmcLineResult::Skipped;
        }
        point.code = static_cast<uint16_t>(code);
        point.roadCode = static_cast<uint16_t>(road);
        point.name = TmcTableLines::ToWide(f[4]);
        point.areaName = TmcTableLines::ToWide(f[5]);
        point.positiveOffset = static_cast<uint16_t>(positive);
        point.negativeOffset = static_cast<uint16_t>(negative);
        point.longitude = static_cast<int32_t>(lon);
        point.latitude = static_cast<int32_t>(lat);
        if (!table->AddPoint(std::move(point))) return TmcLineResult::Duplicate;
        ++pointCount_;
        return TmcLineResult::Accepted;
    });
}

bool TmcLocationTables::ParseLinks(std::string_view field, std::vector<std::pair<uint32_t, uint32_t>>& out) {
    out.clear();
    while (!field.empty()) {
        const size_t bar = field.find('|');
        const std::string_view item = field.substr(0, bar);
        field.remove_prefix(bar == std::string_view::npos ? field.size() : bar + 1);
        const size_t slash = item.find('/');
        int64_t id = 0, dir = 0;
        if (slash == std::string_view::npos || out.size() >= tmc::kMaxLinksPerList ||
            !TmcTableLines::ParseInt(item.substr(0, slash), 1, tmc::kMaxLinkId, id) ||
            !TmcTableLines::ParseInt(item.substr(slash + 1), tmc::kLinkDirAlong, tmc::kLinkDirAgainst, dir)) {
            out.clear();
            return false;
        }
        out.emplace_back(static_cast<uint32_t>(id), static_cast<uint32_t>(dir));
        if (bar != std::string_view::npos && field.empty()) {
            out.clear();
            return false;  // a trailing "|"
        }
    }
    return true;
}
