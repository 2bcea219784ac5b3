#pragma once
// Forward declarations of the address database object.
class AddressDatabaseImpl;
class IAddressDatabase;
class IVersionInfo;
class ExStreetIndex;
class StreetSearchCache;
struct AddressAvailability;
