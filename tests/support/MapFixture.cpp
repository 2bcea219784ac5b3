/*
 * Serves guidance elements, name texts and junction views from tables that a test fills through
 * MapFixture. The fixture, its map and the map's clones share one Content, so entries added later
 * are seen by them all, and element requests land in one common list. Elements are handed out as
 * copies of their table entry.
 */
#include "tests/support/MapFixture.h"

#include <utility>

namespace {

class FakeElement : public IGuidanceElement {
public:
    // Holds its own copy of the data, so changing the table entry afterwards does not alter an
    // element already handed out.
    explicit FakeElement(FakeGuidanceElement data) : data_(std::move(data)) {}
    int32_t GetId() const override { return data_.id; }
    uint16_t GetElementType() override { return data_.type; }
    uint16_t GetCountryCode() override { return data_.country; }
    uint32_t GetAttributes() override { return data_.attributes; }
    GeoRect GetBoundingBox() override { return data_.box; }
    double GetLength() override { return data_.length; }
    std::vector<std::wstring> GetNames() override { return data_.names; }
    std::vector<std::wstring> GetStreetNames() override { return data_.streetNames; }
    std::vector<int32_t> GetNameIds(int kind) override {
        // Kind -1 joins the ids of all kinds, without removing duplicates; another kind gives its
        // own list, or an empty one when it has no entry.
        if (kind != -1) {
            const auto it = data_.nameIds.find(kind);
            return it != data_.nameIds.end() ? it->second : std::vector<int32_t>{};
        }
        std::vector<int32_t> all;
        for (const auto& [k, ids] : data_.nameIds) all.insert(all.end(), ids.begin(), ids.end());
        return all;
    }
    std::wstring GetName() override { return data_.displayName; }
    std::vector<GuidanceLanguageName> GetLanguageNames() override { return data_.languageNames; }
    std::vector<GeoPoint> GetShape() override { return data_.shape; }
    bool GetSignposts(std::list<SignpostEntry>& out) override {
        out = data_.signposts;
        return !out.empty();
    }

private:
    FakeGuidanceElement data_;
};

}  // namespace

class FakeGuidanceMap : public IGuidanceMap {
public:
    explicit FakeGuidanceMap(std::shared_ptr<MapFixture::Content> content) : content_(std::move(content)) {}

    // The clone shares the content instead of copying it, so its requests are logged in the same
    // list.
    GuidanceMapPtr Clone() override { return std::make_shared<FakeGuidanceMap>(content_); }
    GuidanceElementPtr GetElement(int32_t id) override {
        // Logged before the lookup, so requests that answer null are recorded too.
        content_->requests.push_back(id);
        const auto it = content_->elements.find(id);
        // Ids 0 and -1 answer null even when an element was added under them.
        if (id == 0 || id == -1 || it == content_->elements.end()) return nullptr;
        return std::make_shared<FakeElement>(it->second);
    }
    std::wstring GetNameText(int32_t nameId) override {
        const auto it = content_->nameTexts.find(nameId);
        return it != content_->nameTexts.end() ? it->second : L"";
    }
    std::vector<GuidanceElementPtr> FindElements(const GeoRect& rect, int firstType, int lastType) override {
        std::vector<GuidanceElementPtr> found;
        for (const auto& [id, e] : content_->elements) {
            // Both ends of the type range are included: 3 to 5 takes types 3, 4 and 5. Unlike
            // GetElement, this search logs no request.
            if (e.type >= firstType && e.type <= lastType && e.box.Intersects(rect)) {
                found.push_back(std::make_shared<FakeElement>(e));
            }
        }
        return found;
    }
    bool GetJunctionViewEntries(int32_t elementId, std::vector<JunctionViewEntry>& out) override {
        const auto it = content_->junctionViews.find(elementId);
        // The output is replaced in either case, so entries from an earlier call do not remain
        // when the element has none.
        out = it != content_->junctionViews.end() ? it->second : std::vector<JunctionViewEntry>{};
        return !out.empty();
    }

private:
    std::shared_ptr<MapFixture::Content> content_;
};

// The map is built from content_, so content_ must stay declared before map_ in the class: members
// are initialised in declaration order, not in the order written here.
MapFixture::MapFixture()
    : content_(std::make_shared<Content>()), map_(std::make_shared<FakeGuidanceMap>(content_)) {}

// Returns the table entry itself, so the caller can fill in further fields, and later GetElement
// calls see them. Adding an id again sets its type and country but keeps the other fields.
FakeGuidanceElement& MapFixture::Add(int32_t id, uint16_t type, uint16_t country) {
    FakeGuidanceElement& e = content_->elements[id];
    e.id = id;
    e.type = type;
    e.country = country;
    return e;
}

void MapFixture::SetNameText(int32_t nameId, const std::wstring& text) { content_->nameTexts[nameId] = text; }

// Replaces the element's earlier list rather than extending it; an empty list makes
// GetJunctionViewEntries answer false.
void MapFixture::SetJunctionViews(int32_t elementId, std::vector<JunctionViewEntry> entries) {
    content_->junctionViews[elementId] = std::move(entries);
}
