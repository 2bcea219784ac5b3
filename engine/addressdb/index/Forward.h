#pragma once
// Forward declarations of the address index.
#include "foundation/pointers/RefCntPtr.h"

class IAddressIndex;
class AddressIndexImpl;
class IAddressResultList;
struct SearchRequestInfo;

using AddressResultListPtr = quor::RefCntPtr<IAddressResultList>;
