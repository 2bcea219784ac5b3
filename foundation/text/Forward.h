#pragma once
// Forward declarations of the character tables.

class CharTables;
