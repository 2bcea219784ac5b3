#pragma once
// Writes the files of one road-graph map level byte-exact: node records (links, turn table,
// attribute block sections A-D, upper-level address, link ids) laid out into pages, the
// same pages packed ("DeFrag"), the ".sep" position file (node positions at the nodes'
// addresses and 12-byte extra entries by node number) and page index files.
// No GoogleTest here (the graph benchmark builds its files with it); misuse throws.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "foundation/geo/GeoPoint.h"

namespace testsupport {

// A link's attribute field: direction (0-3), road class (0-31), reverse index (0-15),
// path-restriction flag, extra flag (bit 12), link type (0-7).
uint16_t GraphLinkAttributes(int direction, int roadClass, int reverseIndex = 0, bool pathRestriction = false,
                             bool extraFlag = false, int linkType = 0);

struct GraphLink {
    int target = -1;             // index of the target node; -1: targetAddress as given
    GraphAddress targetAddress;  // for targets outside the writer (or broken ones)
    uint16_t lengthField = 0;    // units of 5 m in bits 0-14
    uint16_t attributes = 0;
    uint32_t id = 0xFFFFFFFFu;
};

// Mandatory turn (A) or prohibited manoeuvre (B): vehicle code and 1 to 15 link indices.
struct GraphPathEntry {
    int vehicleCode = 0;
    std::vector<int> indices;
};

// A condition value of sections C and D.
uint16_t GraphCondition(int linkIndex, int value, int vehicleCode, int secondVehicleCode = 0, bool condition = true);

struct GraphNode {
    std::vector<GraphLink> links;
    bool hasTurnTable = false;
    std::vector<uint8_t> turns;  // low nibble entry link, high nibble exit link
    bool hasAttributeBlock = false;
    std::vector<GraphPathEntry> mandatoryTurns;      // A
    std::vector<GraphPathEntry> manoeuvres;          // B
    std::vector<uint16_t> access;                    // C
    std::vector<uint16_t> directions;                // D
    std::optional<uint32_t> attributeHeader;         // replaces the computed word W
    std::optional<GraphAddress> upper;               // same node in the next level
    GeoPoint position;
    std::optional<uint32_t> extra;                   // third word of the 12-byte entry
    bool newPage = false;                            // start a fresh page
};

class GraphWriter {
public:
    explicit GraphWriter(uint32_t pageSize = 4096) : pageSize_(pageSize) {}

    uint32_t firstNodeNumber = 0;

    // Returns the node's index.
    int Add(GraphNode node);
    GraphNode& Node(int index) { return nodes_.at(index); }
    const GraphNode& Node(int index) const { return nodes_.at(index); }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    // Places the records into pages (a record goes to the next page when it does not fit,
    // or when fewer than 4 bytes would be left before it). Called by the builders.
    void Layout();
    GraphAddress AddressOf(int index) const { return addresses_.at(index); }
    uint32_t NodeNumberOf(int index) const { return firstNodeNumber + index; }
    uint16_t LastPage() const { return lastPage_; }
    uint16_t LastOffset() const { return lastOffset_; }
    uint32_t PageSize() const { return pageSize_; }

    // The size of a node's record in unpacked form, wherever its targets lie.
    static uint32_t RecordSize(const GraphNode& node);
    // The record of one node in unpacked form.
    std::vector<uint8_t> Record(int index) const;
    // (Last page + 1) pages of unpacked records.
    std::vector<uint8_t> Graph();
    // The same pages packed; links in their 6-byte form where the distance fits 16 bits.
    std::vector<uint8_t> PackedGraph(bool packLinks = true);
    // Node positions at the nodes' addresses, then the extra entries; whole pages.
    std::vector<uint8_t> Positions();

private:
    uint32_t HeaderOf(int index, bool packedLinks) const;
    static std::vector<uint8_t> Tail(const GraphNode& node);
    GraphAddress TargetOf(const GraphLink& link) const;

    uint32_t pageSize_;
    std::vector<GraphNode> nodes_;
    std::vector<GraphAddress> addresses_;
    uint16_t lastPage_ = 0;
    uint16_t lastOffset_ = 0;
};

// A page index file: the 16-bit values in pre-order (0xFFFF for an inner node).
std::vector<uint8_t> PageIndexFile(const std::vector<uint16_t>& values);

}  // namespace testsupport
