#pragma once
// Makes sure a chain holds a named area of one level: the area of that level in which the
// leaf's map object lies, named from the map; then the next level up runs.
#include <cstdint>
#include <memory>

#include "engine/mapdb/overlay/Forward.h"
#include "search/resolvers/ResultResolver.h"

class AreaLevelResolver : public ResultResolver {
public:
    AreaLevelResolver(quor::IntfPtr<IRariDidCoreLink> link, int level, int kind, std::unique_ptr<IResultResolver> inner);

    bool Resolve(GeoResultPtr& chain) override { return Run(chain, false); }
    bool Complete(GeoResultPtr& chain) override { return Run(chain, true); }
    virtual bool Run(GeoResultPtr& chain, bool complete);

    int GetLevel() const { return level_; }
    int GetAreaKind() const { return kind_; }

protected:
    // Asked for the found unnamed area and for a new one before it joins the chain; false
    // keeps a new one out.
    virtual bool AcceptArea(GeoResult& /*area*/, const IMapElementPtr& /*mapObject*/) { return true; }
    // False lets the level run without an open link, its areas left unnamed: the country and
    // state completers decide by the code they set instead.
    virtual bool NeedsAreaNames() const { return true; }

private:
    std::unique_ptr<IResultResolver> inner_;
    int level_;
    int kind_;
};

// The resolver of an area kind's level (9, 3, 20 or 1) with its inner resolvers up to the
// country; null for another level.
std::unique_ptr<AreaLevelResolver> MakeAreaLevelResolver(const quor::IntfPtr<IRariDidCoreLink>& link, int level);
// The country completer: level 10 (kind 0), which ends the chain.
std::unique_ptr<AreaLevelResolver> MakeCountryResolver(const quor::IntfPtr<IRariDidCoreLink>& link);
// The federal-state completer: level 8 (kind 2), then level 9.
std::unique_ptr<AreaLevelResolver> MakeFederalStateResolver(const quor::IntfPtr<IRariDidCoreLink>& link);

// A named position completes like its area of level 1.
class NamedPositionResolver final : public ResultResolver {
public:
    explicit NamedPositionResolver(quor::IntfPtr<IRariDidCoreLink> link);
    bool Resolve(GeoResultPtr& chain) override { return inner_->Resolve(chain); }
    bool Complete(GeoResultPtr& chain) override { return inner_->Complete(chain); }

private:
    std::unique_ptr<AreaLevelResolver> inner_;
};
