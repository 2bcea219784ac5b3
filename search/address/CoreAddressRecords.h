#pragma once
// The record link of a component's core link: the searches, results and category tables
// hold the core's service link, and the core hands them the record link it keeps over the
// open map's address database.
class AddressRecordLink;
class IRariDidCoreLink;

// The link itself when it is a record link, else the record link its core holds; null for
// neither. Valid while the caller holds the link and the map stays open.
AddressRecordLink* AddressRecordsOf(IRariDidCoreLink* link);

// Registers with the navigation core the creator of its record link (at start-up).
void RegisterAddressRecords();
