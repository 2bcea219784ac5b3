#pragma once
// Forward declarations of the traffic event icons.

class TmcEventIconStore;
