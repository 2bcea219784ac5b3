/*
 * Answers area questions by combining the cookie file, the two trees and the cross index, all
 * opened by Open from one directory. An AreaId picks its tree by bit 0, and ReadArea turns it into
 * a record for the simple queries. GetAreasOfType and GetRelatedAreas go further: they follow
 * parents, members and cross links back and forth between the trees, work on plain positions of
 * one tree at a time, and turn these into ids for the answer. The cross index loads its windows
 * during such queries, which is why they are not const.
 */
#include "engine/mapdb/areas/AreaDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_set>

#include "engine/mapdb/areas/IAreaNameFiles.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/profile/Profile.h"
#include "foundation/util/ByteReader.h"
#include "platform/text/TextConvert.h"

namespace {

enum ErrorCode {
    kCookieFile = 14,
    kETreeFile = 15,
    kNTreeFile = 16,
    kCrossIndexFiles = 17,
};

constexpr int32_t kDefaultNPageSize = 8192;
constexpr uint32_t kCookieSlots = 64;
constexpr size_t kNameTextOffset = 4;

// Callers compare the low 16 bits, unsigned: an unreadable record (-1) is not below.
bool BelowGroups(int32_t type) { return static_cast<uint16_t>(type) < AreaRecord::kGroup; }

// Converts byte by byte from code page 1252. The cast to uint8_t keeps characters from 0x80 up
// from turning negative where char is signed.
std::wstring Widen(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (char c : text) out.push_back(platform::Cp1252ToWideChar(static_cast<uint8_t>(c)));
    return out;
}

// Leading white space, an optional sign, then decimal digits; 0 when there are none.
int32_t ParseDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Unsigned, so a number with too many digits wraps instead of overflowing a signed value.
    // "-12" gathers 12 and returns 0 - 12, which the cast turns into -12.
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

// Adds a value to a list unless the list's set has it.
struct UniqueList {
    std::vector<int32_t>& list;
    std::unordered_set<int32_t> has;
    // The set starts with what the list already holds, so a start record pushed before the
    // expansion is not added again. From then on the list must grow through Add alone, or the two
    // drift apart.
    explicit UniqueList(std::vector<int32_t>& l) : list(l), has(l.begin(), l.end()) {}
    void Add(int32_t v) {
        if (has.insert(v).second) list.push_back(v);
    }
};

}  // namespace

AreaDatabase::AreaDatabase(const FileCachePtr& cache) : cache_(cache), cookies_(cache) {}

AreaDatabase::~AreaDatabase() { Close(); }

bool AreaDatabase::Open(const std::wstring& directory, bool inArchive, uint32_t /*fileMask*/, bool tolerateMissing) {
    // The cross index appends its file names directly to the directory, so it needs this final
    // backslash.
    const std::wstring dir = directory + L"\\";
    const std::wstring infoPath = dir + L"Info.rte";
    const std::wstring mapInfoPath = dir + L"MapInfo.txt";
    const int32_t nPageSize = inArchive ? ProfileGetIntEx(L"AREAS", L"NAPAGESIZE", infoPath, kDefaultNPageSize, true)
                                        : ProfileGetInt(L"AREAS", L"NAPAGESIZE", infoPath, kDefaultNPageSize);
    const int32_t version = inArchive ? ProfileGetIntEx(L"FileVersions", L"MapAidVersion", mapInfoPath, 0, true)
                                      : ProfileGetInt(L"FileVersions", L"MapAidVersion", mapInfoPath, 0);

    const std::wstring cookiePath = dir + L"Cookie2AreaId.fsr";
    const bool cookiesOpen =
        inArchive ? cookies_.OpenFromArchive(cookiePath.c_str()) : cookies_.OpenFromFile(cookiePath.c_str());
    if (!cookiesOpen && !tolerateMissing) {
        ReportMapError(kCookieFile, 2, L"", nullptr, -1);
        return false;
    }
    // The tree is opened in either mode; tolerateMissing decides just whether a failure is
    // reported and ends the call.
    if (!eTree_.Open(cache_, dir + L"EAreaI.tre", inArchive, AreaTree::kEPageSize) && !tolerateMissing) {
        ReportMapError(kETreeFile, 2, L"", nullptr, -1);
        return false;
    }
    // A page size of 0 or below names no page: the tree stays closed.
    const bool nOpen =
        nPageSize > 0 && nTree_.Open(cache_, dir + L"NAreaI.tre", inArchive, static_cast<uint32_t>(nPageSize));
    nTree_.LinkETree(eTree_);
    if (!nOpen && !tolerateMissing) {
        ReportMapError(kNTreeFile, 1, L"", nullptr, -1);
        return true;
    }
    if (!crossIndex_.Open(dir, inArchive, version) && !tolerateMissing) {
        ReportMapError(kCrossIndexFiles, 2, L"", nullptr, -1);
        return false;
    }
    return true;
}

void AreaDatabase::Close() {
    (void)cookies_.Close();
    eTree_.Close();
    nTree_.Close();
    crossIndex_.Close();
}

// Takes the first word of the last record, minus one, so it relies on the file being sorted by
// cookie. With no open file, no records or an unreadable last record the answer is 0.
int AreaDatabase::GetMaxCookieIndex() const {
    if (!cookies_.IsOpen() || cookies_.GetRecordCount() == 0) return 0;
    const FsrIterator last = cookies_.GetRecordAt(cookies_.GetRecordCount() - 1);
    if (!last.IsValid()) return 0;
    ByteReader r(last.Record(), last.RecordSize());
    uint32_t value = 0;
    if (!r.ReadU32LE(value)) return 0;
    return static_cast<int>(value - 1);
}

AreaId AreaDatabase::GetCookieArea(int32_t cookie, uint32_t elementFlags) const {
    if (!cookies_.IsOpen()) return kNoArea;
    uint8_t key[4];
    // The key is the cookie with its low byte first, the byte order in which GetMaxCookieIndex
    // reads it back: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i) key[i] = static_cast<uint8_t>(static_cast<uint32_t>(cookie) >> (8 * i));
    const FsrCursor found = cookies_.Find(key, sizeof key, false);
    if (!found.IsValid()) return kNoArea;
    // Bits 2 to 7 of the flags choose one of 64 words behind the four key bytes. Flags 0x2D give
    // slot 11, read at byte 4 + 44 = 48. A slot holding 0, or one beyond the end of the record,
    // means no area.
    const uint32_t slot = (elementFlags & 0xFFu) >> 2;
    static_assert(kCookieSlots == 64, "six bits of slot");
    ByteReader r(found.Record(), found.RecordSize());
    uint32_t value = 0;
    if (!r.Seek(4 + 4 * slot) || !r.ReadU32LE(value) || value == 0) return kNoArea;
    return static_cast<AreaId>(value);
}

// The one place where an id is resolved to a tree and a position; the type, rectangle and name
// queries build on it. Id 11 is position 5 of the N tree, id 10 position 5 of the E tree.
bool AreaDatabase::ReadArea(AreaId id, AreaRecord& out) const {
    if (!IsValidAreaId(id)) return false;
    const AreaTree& tree = IsNTreeId(id) ? nTree_ : eTree_;
    return tree.IsOpen() && tree.ReadRecord(AreaPosition(id), out);
}

int32_t AreaDatabase::GetAreaType(AreaId id) const {
    AreaRecord rec;
    return ReadArea(id, rec) ? rec.type : -1;
}

GeoRectMicro AreaDatabase::GetAreaRect(AreaId id) const {
    AreaRecord rec;
    return ReadArea(id, rec) ? rec.rect : GeoRectMicro{};
}

std::wstring AreaDatabase::GetAreaName(const IAreaNameFiles* files, AreaId id) const {
    AreaRecord rec;
    if (!eTree_.IsOpen() || !ReadArea(id, rec)) return std::wstring();
    if (rec.type != AreaRecord::kCountry && rec.type != AreaRecord::kFederalState) return Widen(rec.name);
    // Countries and federal states carry a number as their name, and the readable text comes from
    // the name files. A record named "49" is looked up under key 49. Without a number, the files
    // or a matching entry the name is empty; there is no fallback to the digits.
    const int32_t number = ParseDecimal(rec.name);
    if (number == 0 || files == nullptr) return std::wstring();
    const FsrFile* names = rec.type == AreaRecord::kCountry ? files->GetCountriesFile() : files->GetFederalStatesFile();
    if (names == nullptr || !names->IsOpen()) return std::wstring();
    // Two bytes, low byte first; higher bits of the number are dropped.
    const uint8_t key[2] = {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8)};
    const FsrCursor found = names->Find(key, sizeof key, false);
    if (!found.IsValid() || found.RecordSize() <= kNameTextOffset) return std::wstring();
    const auto* text = reinterpret_cast<const char*>(found.Record() + kNameTextOffset);
    const size_t room = found.RecordSize() - kNameTextOffset;
    // strnlen stops at the end of the record, so a text without a terminator is cut there instead
    // of being read past it.
    return Widen(std::string_view(text, strnlen(text, room)));
}

GeoRectMicro AreaDatabase::FindCountryRect(int32_t number) const {
    if (!eTree_.IsOpen()) return GeoRectMicro{};
    // Compared as text with the record's name, so a name with leading zeros does not match. The
    // number is first cut to 16 bits: 65537 looks for "1".
    const std::string wanted = std::to_string(static_cast<uint16_t>(number));
    const uint32_t pageSize = eTree_.GetPageSize();
    for (uint32_t page = 0; page < eTree_.GetPageCount(); ++page) {
        // Parse does not set rec.page, so hold is what keeps the bytes behind rec.name loaded
        // during the comparison. The rectangle is returned by value and does not depend on it.
        FsrPagePtr hold;
        uint32_t available = 0;
        const uint8_t* data = eTree_.LoadPage(page, hold, available);
        if (data == nullptr) break;
        // Record by record to the end of the used part; a record that does not fit ends
        // the page as well.
        AreaRecord rec;
        // Parse refuses a length of 0, so offset moves forward with each round and the loop ends.
        for (uint32_t offset = 0; offset < pageSize && AreaRecord::Parse(data, available, offset, false, rec);
             offset += rec.length) {
            if (rec.type == AreaRecord::kCountry && rec.name == wanted) return rec.rect;
        }
    }
    return GeoRectMicro{};
}

// True when the N side of the cross index has at least one pair for the position. That side leaves
// out records with a nonzero flag, so an N record linked only through such records counts as
// having none.
bool AreaDatabase::HasNPairs(uint32_t nPosition) {
    std::vector<AreaCrossIndex::Pair> pairs;
    crossIndex_.GetByN(nPosition, pairs);
    const auto range = KeyRange(pairs, nPosition);
    return range.first != range.second;
}

// The links are copied out of pairs before filtering, and HasNPairs uses a list of its own, so its
// lookups cannot disturb the range being read. If E 70 links to N 5 and 8 and the N side knows
// just 5, the result is 5.
std::vector<uint32_t> AreaDatabase::LinkedNsWithPairs(uint32_t ePosition, std::vector<AreaCrossIndex::Pair>& pairs) {
    crossIndex_.GetByE(ePosition, pairs);
    const auto range = KeyRange(pairs, ePosition);
    std::vector<uint32_t> linked;
    for (auto it = range.first; it != range.second; ++it) linked.push_back(it->second);
    std::erase_if(linked, [this](uint32_t n) { return !HasNPairs(n); });
    return linked;
}

// Grows both lists until each entry of ns has had its turn. An N record climbs its parents and
// collects them with their E links; E records not yet expanded then climb their own parents and
// bring in further N records, which queue at the end of ns. If N 4 has parent 9 of type 21, and
// the parent of 9 is of type 10, ns gets 4 and 9 and the climb stops there.
void AreaDatabase::ExpandFromN(int32_t start, std::vector<int32_t>& ns, std::vector<int32_t>& es) {
    UniqueList nList(ns);
    UniqueList eList(es);
    std::unordered_set<int32_t> expanded;
    std::vector<AreaCrossIndex::Pair> pairs;
    nList.Add(start);
    // Walks by index because the body appends to ns, which would invalidate iterators; the same
    // holds for es in the inner loop.
    for (size_t i = 0; i < ns.size(); ++i) {
        std::unordered_set<int32_t> walked;
        AreaRecord rec;
        AreaRecord parent;
        // The walked set ends the climb if the parent links form a circle.
        for (int32_t pos = ns[i]; walked.insert(pos).second && nTree_.ReadRecord(pos, rec); pos = rec.parent) {
            nList.Add(pos);
            if (rec.link != 0) eList.Add(rec.link);
            // Looks one step ahead, so a parent of type 20 or below never enters the list.
            if (!nTree_.ReadRecord(rec.parent, parent) || parent.type <= AreaRecord::kGroup) break;
        }
        for (size_t j = 0; j < es.size(); ++j) {
            if (!expanded.insert(es[j]).second) continue;
            std::unordered_set<int32_t> up;
            for (int32_t at = es[j];
                 up.insert(at).second && eTree_.ReadRecord(at, rec) && rec.type > AreaRecord::kGroup; at = rec.parent) {
                const int32_t q = rec.parent;
                if (!eTree_.ReadRecord(q, parent)) break;
                // The step still moves on to this parent, whose type then fails the loop
                // condition, so the climb ends without adding it.
                if (parent.type <= AreaRecord::kGroup) continue;
                for (uint32_t n : LinkedNsWithPairs(static_cast<uint32_t>(q), pairs)) nList.Add(static_cast<int32_t>(n));
                eList.Add(q);
            }
        }
    }
}

// The mirror of ExpandFromN, with es as the queue. The two directions differ in how they cross
// over: an E record finds its N records through the cross index, while an N record names its
// single E record in its link field.
void AreaDatabase::ExpandFromE(int32_t start, std::vector<int32_t>& ns, std::vector<int32_t>& es) {
    UniqueList nList(ns);
    UniqueList eList(es);
    std::unordered_set<int32_t> expanded;
    std::vector<AreaCrossIndex::Pair> pairs;
    eList.Add(start);
    for (size_t i = 0; i < es.size(); ++i) {
        std::unordered_set<int32_t> walked;
        AreaRecord rec;
        AreaRecord parent;
        for (int32_t pos = es[i]; walked.insert(pos).second && eTree_.ReadRecord(pos, rec); pos = rec.parent) {
            eList.Add(pos);
            for (uint32_t n : LinkedNsWithPairs(static_cast<uint32_t>(pos), pairs)) nList.Add(static_cast<int32_t>(n));
            if (!eTree_.ReadRecord(rec.parent, parent) || parent.type <= AreaRecord::kGroup) break;
        }
        for (size_t j = 0; j < ns.size(); ++j) {
            if (!expanded.insert(ns[j]).second) continue;
            std::unordered_set<int32_t> up;
            for (int32_t at = ns[j];
                 up.insert(at).second && nTree_.ReadRecord(at, rec) && rec.type > AreaRecord::kGroup; at = rec.parent) {
                if (!nTree_.ReadRecord(rec.parent, parent)) break;
                if (parent.type <= AreaRecord::kGroup) continue;
                // A link of 0 names no E record.
                if (parent.link != 0) eList.Add(parent.link);
                // Added even without an E link, since the N record can still lead to areas of its
                // own tree.
                nList.Add(rec.parent);
            }
        }
    }
}

// A record below the group types has one answer, its ancestor of the wanted type. A group can
// stand for several areas, so its related records are gathered first and each is asked for its
// ancestor. The result is sorted, free of duplicates and never empty: kNoArea alone means nothing
// was found. Types above 20 are refused at once.
std::vector<AreaId> AreaDatabase::GetAreasOfType(AreaId id, int32_t type) {
    if (!eTree_.IsOpen() || !IsValidAreaId(id) || type > AreaRecord::kGroup) return {kNoArea};
    const int32_t p = AreaPosition(id);
    const bool fromN = IsNTreeId(id);
    if (fromN) {
        if (!nTree_.IsOpen()) return {kNoArea};
        if (BelowGroups(nTree_.GetType(p))) return {nTree_.FindAncestorOfType(p, type, false)};
    } else if (BelowGroups(eTree_.GetType(p))) {
        return {type == AreaRecord::kGroup ? kNoArea : eTree_.FindAncestorOfType(p, type)};
    }
    // A group record: gather the records it stands for.
    std::vector<int32_t> ns;
    std::vector<int32_t> es;
    (fromN ? ns : es).push_back(p);
    // Only types 1, 2 and 20 bring in the records related to the group. For another type, such as
    // 8 or 10, the group's own ancestors decide.
    if (type == 1 || type == 2 || type == AreaRecord::kGroup) {
        if (fromN) {
            ExpandFromN(p, ns, es);
        } else {
            ExpandFromE(p, ns, es);
        }
    }
    std::vector<AreaId> result;
    // Type 20 is answered from the N tree alone, in line with the direct answer for E records
    // above.
    if (type != AreaRecord::kGroup) {
        for (int32_t e : es) {
            const AreaId found = eTree_.FindAncestorOfType(e, type);
            if (found != kNoArea) result.push_back(found);
        }
    }
    for (int32_t n : ns) {
        const AreaId found = nTree_.FindAncestorOfType(n, type, false);
        if (found != kNoArea) result.push_back(found);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    if (result.empty()) result.push_back(kNoArea);
    return result;
}

void AreaDatabase::AddMembersAndSelf(const AreaTree& tree, int32_t position, std::vector<int32_t>& set) const {
    std::vector<int32_t> members;
    (void)tree.CollectMembers(position, members);
    set.insert(set.end(), members.begin(), members.end());
    set.push_back(position);
}

// Collects the group's members, then the records of the other tree linked to them, then the
// records of the own tree linked to those. Each linked record brings its own members along. The id
// asked for is not added directly, but it can come back through the links. On false, out keeps its
// former content.
bool AreaDatabase::GetRelatedAreas(AreaId id, std::vector<AreaId>& out) {
    if (!eTree_.IsOpen() || !IsValidAreaId(id)) return false;
    const bool fromN = IsNTreeId(id);
    if (fromN && !nTree_.IsOpen()) return false;
    const int32_t p = AreaPosition(id);
    out.clear();
    const AreaTree& own = fromN ? nTree_ : eTree_;
    const AreaTree& other = fromN ? eTree_ : nTree_;
    // Positions of the two trees overlap, so each must be turned into an id by the function of the
    // tree it came from: position 5 is id 10 in the E tree and 11 in the N tree.
    auto makeOwn = fromN ? MakeNAreaId : MakeEAreaId;
    auto makeOther = fromN ? MakeEAreaId : MakeNAreaId;
    std::vector<AreaCrossIndex::Pair> pairs;
    // The records linked to a position (of either side), with their members.
    auto addLinked = [&](int32_t position, bool byN, const AreaTree& tree, std::vector<int32_t>& set) {
        if (byN) {
            crossIndex_.GetByN(static_cast<uint32_t>(position), pairs);
        } else {
            crossIndex_.GetByE(static_cast<uint32_t>(position), pairs);
        }
        const auto range = KeyRange(pairs, static_cast<uint32_t>(position));
        std::vector<int32_t> linked;
        for (auto it = range.first; it != range.second; ++it) linked.push_back(static_cast<int32_t>(it->second));
        for (int32_t l : linked) AddMembersAndSelf(tree, l, set);
    };
    auto sortUnique = [](std::vector<int32_t>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };

    std::vector<int32_t> members;
    (void)own.CollectMembers(p, members);
    for (int32_t m : members) out.push_back(makeOwn(m));
    std::vector<int32_t> first;  // of the other tree
    for (int32_t m : members) addLinked(m, fromN, other, first);
    // An N group of type 20 stands for its members only.
    if (!fromN || nTree_.GetType(p) != AreaRecord::kGroup) addLinked(p, fromN, other, first);
    // Besides ordering the ids, this spares the way back from looking up the same record twice.
    sortUnique(first);
    for (int32_t v : first) out.push_back(makeOther(v));
    std::vector<int32_t> second;  // back in the own tree
    // The side flag is inverted because the keys are now positions of the other tree.
    for (int32_t v : first) addLinked(v, !fromN, own, second);
    sortUnique(second);
    for (int32_t v : second) out.push_back(makeOwn(v));
    // Members can turn up again on the way back, so duplicates are removed across both passes.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}
