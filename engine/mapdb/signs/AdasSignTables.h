#pragma once
// The two text tables beside a map's ADAS records, in its "adas" folder:
// "Cookie2Sign.txt" lists the traffic signs of each element ("id<TAB>code|code|..."),
// "Sign2Enum.txt" translates a sign code into the sign enumeration and a flag
// ("code<TAB>value|flag").
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SignEnumEntry {
    int32_t code = 0;
    uint16_t value = 0;
    bool flag = false;
};

struct SignLookup {
    uint16_t value = 0;
    bool flag = false;
};

class AdasSignTables {
public:
    static constexpr size_t kMaxLineChars = 255;
    static constexpr size_t kMaxPath = 260;

    virtual ~AdasSignTables() = default;

    // False for an empty folder or when "Cookie2Sign.txt" cannot be read.
    [[nodiscard]] virtual bool Open(const wchar_t* folder);
    // 0, or -1 when the file cannot be opened (also when its path passes the platform's
    // limit); the previous contents then stay.
    virtual int LoadSignLists();
    virtual int LoadSignEnums();

    // A copy of the element's sign codes; empty when it has none.
    std::vector<uint16_t> GetSignList(int32_t elementId) const;
    // Reads "Sign2Enum.txt" again, then answers the entry of the smallest listed code not
    // below signCode; (0, false) when every listed code is below it.
    SignLookup LookupSign(int32_t signCode);

    const std::wstring& Folder() const { return folder_; }

private:
    std::map<int32_t, std::vector<uint16_t>> signLists_;
    std::vector<SignEnumEntry> enums_;
    std::wstring folder_;
};
