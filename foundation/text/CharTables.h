#pragma once
// Process-wide 256-entry tables over Windows-1252 codes that classify and fold characters
// (upper case, accents, German umlauts and sharp s) for name search and comparison.
// Three base tables are constant; Init derives the others once. Every user calls Init
// from its own static initialisation; later calls return at once.
#include <array>
#include <cstdint>

class CharTables {
public:
    using Table = std::array<uint8_t, 256>;

    // Letters, digits and codes 0-32 keep their code; every other code becomes 32.
    static const Table KindMap;
    static const Table UpperMap;
    // Accented letters to their unaccented base letters.
    static const Table PlainMap;

    static Table LowerMap;
    // 0 control, 1 blank, 2 other, 3 digit, 4 upper-case letter, 5 lower-case letter.
    static Table Class;
    static Table KeyUpper;
    static Table KeyPlain;
    // A, O, U and S swapped with their umlaut or sharp s.
    static Table UmlautPartner;
    // The second letter of a two-letter spelling (E after A, O, U and the umlauts, S after
    // S and sharp s), else 0.
    static Table Expansion;
    // Zero-terminated member lists of the groups of characters sharing one plain
    // upper-case form, each padded to an even length, in ascending order of that form.
    static std::array<uint8_t, 1024> GroupMembers;
    // Position of a code's group list in GroupMembers, divided by 2.
    static std::array<uint16_t, 256> GroupIndex;

    static void Init();

    // The member list of c's group (zero-terminated).
    static const uint8_t* GroupOf(uint8_t c) { return GroupMembers.data() + 2 * GroupIndex[c]; }

private:
    static void BuildMaps();
    static void BuildGroups();
};
