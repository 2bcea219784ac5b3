#pragma once
// Properties of a graph node that the search asks about and that no field of the map data
// carries: no level transfer there, a restricted area, a restricted node, and a connector
// that forbids the level change. The map answers "no" to each; a search may be given other
// answers.
#include "engine/mapdb/network/GraphAddress.h"

class SearchNodeProperties {
public:
    virtual ~SearchNodeProperties() = default;
    virtual bool IsNoTransfer(const NodeRef&) const { return false; }
    virtual bool IsRestrictedArea(const NodeRef&) const { return false; }
    virtual bool IsRestrictedNode(const NodeRef&) const { return false; }
    virtual bool HasApplicableConnector(const NodeRef&) const { return false; }
};
