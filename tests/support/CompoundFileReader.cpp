#include "tests/support/CompoundFileReader.h"

#include <cstring>
#include <functional>
#include <set>

namespace testsupport {

namespace {

constexpr uint32_t kSector = 512;
constexpr uint32_t kEnd = 0xFFFFFFFEu;
constexpr uint32_t kNone = 0xFFFFFFFFu;
constexpr uint32_t kFatMark = 0xFFFFFFFDu;
constexpr uint32_t kDifatMark = 0xFFFFFFFCu;

uint32_t Get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool CompoundFileReader::Fail(const std::string& why) {
    error_ = why;
    return false;
}

const uint8_t* CompoundFileReader::Sector(uint32_t id) const {
    const uint64_t at = (static_cast<uint64_t>(id) + 1) * kSector;
    return at + kSector <= bytes_.size() ? bytes_.data() + at : nullptr;
}

bool CompoundFileReader::Open(std::vector<uint8_t> bytes) {
    bytes_ = std::move(bytes);
    static const uint8_t kSig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (bytes_.size() < kSector || std::memcmp(bytes_.data(), kSig, 8) != 0) return Fail("signature");
    if (bytes_.size() % kSector != 0) return Fail("size not whole sectors");
    const uint8_t* h = bytes_.data();
    if (Get16(h + 26) != 3 || Get16(h + 28) != 0xFFFE || Get16(h + 30) != 9 || Get16(h + 32) != 6)
        return Fail("version or shifts");
    if (Get32(h + 56) != 4096) return Fail("mini cutoff");
    fatSectors_ = Get32(h + 44);
    difatSectors_ = Get32(h + 72);
    std::vector<uint32_t> fatIds;
    for (uint32_t i = 0; i < 109 && fatIds.size() < fatSectors_; ++i) fatIds.push_back(Get32(h + 76 + 4 * i));
    uint32_t difat = Get32(h + 68);
    for (uint32_t d = 0; d < difatSectors_; ++d) {
        const uint8_t* s = Sector(difat);
        if (s == nullptr) return Fail("DIFAT sector out of file");
        for (uint32_t j = 0; j < 127 && fatIds.size() < fatSectors_; ++j) fatIds.push_back(Get32(s + 4 * j));
        difat = Get32(s + 4 * 127);
    }
    if (fatIds.size() != fatSectors_) return Fail("FAT sectors not all listed");
    for (uint32_t id : fatIds) {
        const uint8_t* s = Sector(id);
        if (s == nullptr) return Fail("FAT sector out of file");
        for (uint32_t j = 0; j < 128; ++j) fat_.push_back(Get32(s + 4 * j));
    }
    for (uint32_t id : fatIds) {
        if (id >= fat_.size() || fat_[id] != kFatMark) return Fail("FAT sector not marked");
    }
    if (static_cast<uint64_t>(fat_.size()) * kSector < bytes_.size() - kSector) return Fail("FAT too short");
    for (size_t id = (bytes_.size() / kSector) - 1; id < fat_.size(); ++id) {
        if (fat_[id] != kNone) return Fail("FAT maps sectors past the end");
    }
    size_t difatMarked = 0;
    for (uint32_t v : fat_) difatMarked += v == kDifatMark;
    if (difatMarked != difatSectors_) return Fail("DIFAT sectors not marked");

    auto directory = ReadChain(fat_, Get32(h + 48), UINT64_MAX, false);
    if (!directory) return Fail("directory chain");
    for (size_t at = 0; at + 128 <= directory->size(); at += 128) {
        const uint8_t* e = directory->data() + at;
        Entry entry;
        const uint16_t nameBytes = Get16(e + 64);
        if (nameBytes > 64 || nameBytes % 2 != 0) return Fail("name length");
        for (uint16_t i = 0; i + 2 < nameBytes; i += 2) entry.name.push_back(static_cast<char16_t>(Get16(e + i)));
        entry.type = e[66];
        entry.left = Get32(e + 68);
        entry.right = Get32(e + 72);
        entry.child = Get32(e + 76);
        entry.start = Get32(e + 116);
        entry.size = Get32(e + 120) | (static_cast<uint64_t>(Get32(e + 124)) << 32);
        entries_.push_back(entry);
    }
    if (entries_.empty() || entries_[0].type != 5) return Fail("no root entry");
    const uint32_t miniFatStart = Get32(h + 60);
    const uint32_t miniFatCount = Get32(h + 64);
    if (miniFatCount != 0) {
        auto raw = ReadChain(fat_, miniFatStart, static_cast<uint64_t>(miniFatCount) * kSector, false);
        if (!raw) return Fail("mini FAT chain");
        for (size_t at = 0; at + 4 <= raw->size(); at += 4) miniFat_.push_back(Get32(raw->data() + at));
    }
    if (entries_[0].size != 0) {
        auto mini = ReadChain(fat_, entries_[0].start, entries_[0].size, false);
        if (!mini) return Fail("mini stream chain");
        miniStream_ = std::move(*mini);
    }
    return true;
}

std::optional<std::vector<uint8_t>> CompoundFileReader::ReadChain(const std::vector<uint32_t>& table, uint32_t start,
                                                                  uint64_t size, bool mini) const {
    const uint32_t unit = mini ? 64 : kSector;
    std::vector<uint8_t> out;
    std::set<uint32_t> seen;
    uint32_t id = start;
    while (id != kEnd && out.size() < size) {
        if (id >= table.size() || !seen.insert(id).second) return std::nullopt;
        if (mini) {
            const uint64_t at = static_cast<uint64_t>(id) * unit;
            if (at + unit > miniStream_.size()) return std::nullopt;
            out.insert(out.end(), miniStream_.begin() + static_cast<long>(at),
                       miniStream_.begin() + static_cast<long>(at + unit));
        } else {
            const uint8_t* s = Sector(id);
            if (s == nullptr) return std::nullopt;
            out.insert(out.end(), s, s + unit);
        }
        id = table[id];
    }
    if (size != UINT64_MAX) {
        if (out.size() < size || id != kEnd) return std::nullopt;  // short, or a chain longer than the size
        out.resize(size);
    } else if (id != kEnd) {
        return std::nullopt;
    }
    return out;
}

std::vector<std::u16string> CompoundFileReader::TreeNames() const {
    std::vector<std::u16string> names;
    std::set<uint32_t> seen;
    std::function<void(uint32_t)> walk = [&](uint32_t id) {
        if (id == kNone || id >= entries_.size() || !seen.insert(id).second) return;
        walk(entries_[id].left);
        names.push_back(entries_[id].name);
        walk(entries_[id].right);
    };
    walk(entries_[0].child);
    return names;
}

std::optional<std::vector<uint8_t>> CompoundFileReader::ReadStream(const std::u16string& name) const {
    for (size_t i = 1; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.type != 2 || e.name != name) continue;
        if (e.size == 0) return std::vector<uint8_t>();
        return e.size < 4096 ? ReadChain(miniFat_, e.start, e.size, true) : ReadChain(fat_, e.start, e.size, false);
    }
    return std::nullopt;
}

}  // namespace testsupport
