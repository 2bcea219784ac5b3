#pragma once
// The base of every search result kind: name, second text, parent, map element, the core
// link it looks things up through, and its attribute store; with the key text by which a
// result and a whole chain are written to a target's stored text and read back, the factory
// by kind code and the chain operations.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class GeoResult : public ISearchResult {
public:
    // Kind codes 0 to 17 exist; a parent's code is always lower than its child's.
    static constexpr int kCountry = 0;
    static constexpr int kFederalState = 2;
    static constexpr int kStreetElement = 8;
    static constexpr int kStreet = 9;
    static constexpr int kPoi = 15;
    static constexpr int kKindCount = 18;

    explicit GeoResult(int kind = kCountry, int32_t reserved = 0);
    ~GeoResult() override;
    GeoResult(const GeoResult&) = delete;
    GeoResult& operator=(const GeoResult&) = delete;

    // Equal kind codes and names (the info text is not compared), and both without a
    // parent or with equal parents.
    bool IsEqual(ISearchResult& other) override;
    GeoResultPtr GetParent() override { return parent_; }
    int GetKind() const override { return kind_; }
    const wchar_t* GetName() override { return name_.empty() ? nullptr : name_.c_str(); }
    const wchar_t* GetInfoText() override { return infoText_.empty() ? nullptr : infoText_.c_str(); }
    // A place's or street's postal code is its second text; null when absent.
    const wchar_t* GetPostalCode() { return GetInfoText(); }
    ResultAttributes* GetAttributes() override { return attributes_.get(); }

    // Takes over kind, texts, parent, reserved value, map object and source, and a copy of
    // other's attribute entries.
    virtual void Assign(GeoResult& other);
    // Null is the empty name.
    virtual void SetName(const wchar_t* name);
    // Null clears the parent; a parent whose kind code is not lower than ours is refused.
    virtual void SetParent(GeoResultPtr parent);
    virtual void SetInfoText(const wchar_t* text);
    virtual void SetMapObject(const IMapElementPtr& element);
    // A new reference on the map element; null when none is attached.
    virtual IMapElementPtr GetMapObject() { return mapObject_; }
    // This result's key text followed by its ancestors'.
    virtual std::wstring GetChainKey();
    virtual void SetSource(quor::IntfPtr<IRariDidCoreLink> source);
    // Owned by the caller; null when the kind has none.
    virtual std::unique_ptr<IResultResolver> CreateResolver() { return nullptr; }
    // Run by the attribute store before every read of that key.
    virtual void PrepareAttribute(int32_t /*key*/) {}
    // "[kind]|name|info" and the kind's own fields, each introduced by a bar.
    virtual void GetKey(std::wstring& out);
    // Reads the text after "[kind]"; returns where the kind's own part begins (the bar that
    // ends the info text), or null when nothing follows or the text is malformed.
    virtual const wchar_t* ParseKey(const wchar_t* text);
    // A duplicate for DuplicateChain: the same data, parent handle included. Null for the
    // kinds that have no duplicate.
    virtual GeoResult* Duplicate() { return nullptr; }
    // A point of interest's type code; -1 for none and for other kinds.
    virtual int32_t GetPoiTypeCode() { return -1; }
    // A feature asked of the object attached to the result; 0 without one.
    virtual int QueryFeature(int /*feature*/) { return 0; }

    const quor::IntfPtr<IRariDidCoreLink>& GetSource() const { return source_; }
    int32_t GetReserved() const { return reserved_; }
    const std::wstring& Name() const { return name_; }
    const std::wstring& InfoText() const { return infoText_; }

    // A fresh result of the kind made by the constructor registered for it; null for any
    // variant but 0, a kind outside 0 to 17 or without constructor, or no memory.
    static GeoResultPtr Create(int kind, int variant);
    // The chain of a chain text; returns its leaf, null when not even the first element
    // could be read. Each result gets a clone of the link.
    static GeoResultPtr ParseChain(quor::IntfPtr<IRariDidCoreLink> link, const wchar_t* text, int variant);
    // The nearest result of the kind from result (itself included) up to the root; null
    // when there is none or result is null.
    static GeoResultPtr FindAncestor(const GeoResultPtr& result, int kind);
    // Links the ancestor into the leaf's chain where its kind code belongs, in place of an
    // ancestor of the same kind.
    static void InsertAncestor(GeoResultPtr leaf, GeoResultPtr ancestor);
    // Duplicates the part of the chain whose codes are at least lowestKind; the last
    // duplicate keeps the rest of the original chain as its parent. Null when that part
    // holds a kind without duplicate.
    static GeoResultPtr DuplicateChain(GeoResultPtr result, int lowestKind);

protected:
    void SetKind(int kind) { kind_ = kind; }

private:
    int kind_;
    std::wstring name_;
    std::wstring infoText_;
    GeoResultPtr parent_;
    int32_t reserved_;
    IMapElementPtr mapObject_;
    quor::IntfPtr<IRariDidCoreLink> source_;
    std::unique_ptr<ResultAttributes> attributes_;
};
