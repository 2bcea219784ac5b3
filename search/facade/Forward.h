#pragma once
// Forward declarations of the address search facade and its worker.

class AddressSearch;
class SearchWorker;
struct AddressSearchEvents;
struct SearchResultEvent;
