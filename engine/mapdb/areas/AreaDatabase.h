#pragma once
// The administrative area model of one map: which areas an element lies in (by its cookie,
// "Cookie2AreaId.fsr"), the two area trees ("EAreaI.tre", "NAreaI.tre") and the cross index
// between them. Queries never report errors: invalid or unreadable areas answer -1, -2,
// empty texts, zero rectangles or false.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/areas/AreaCrossIndex.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/geo/GeoRectMicro.h"

class IAreaNameFiles;

class AreaDatabase {
public:
    explicit AreaDatabase(const FileCachePtr& cache);
    ~AreaDatabase();
    AreaDatabase(const AreaDatabase&) = delete;
    AreaDatabase& operator=(const AreaDatabase&) = delete;

    // directory without its final backslash. fileMask is the file set's and not used here.
    // With tolerateMissing every file that fails is skipped and the result is true.
    [[nodiscard]] bool Open(const std::wstring& directory, bool inArchive, uint32_t fileMask, bool tolerateMissing);
    void Close();

    int GetMaxCookieIndex() const;
    AreaId GetCookieArea(int32_t cookie, uint32_t elementFlags) const;
    int32_t GetAreaType(AreaId id) const;
    std::wstring GetAreaName(const IAreaNameFiles* files, AreaId id) const;
    GeoRectMicro GetAreaRect(AreaId id) const;
    GeoRectMicro FindCountryRect(int32_t number) const;
    std::vector<AreaId> GetAreasOfType(AreaId id, int32_t type);
    bool GetRelatedAreas(AreaId id, std::vector<AreaId>& out);

    const AreaTree& GetETree() const { return eTree_; }
    const AreaTree& GetNTree() const { return nTree_; }
    AreaCrossIndex& GetCrossIndex() { return crossIndex_; }
    const FsrFile& GetCookieFile() const { return cookies_; }

private:
    // Reads the record of a valid id from its tree; false when closed or unreadable.
    bool ReadArea(AreaId id, AreaRecord& out) const;
    // E ids whose N record is also known to the N side of the cross index.
    bool HasNPairs(uint32_t nPosition);
    // The N positions the cross index links to an E position, those with pairs of their own;
    // pairs is scratch space.
    std::vector<uint32_t> LinkedNsWithPairs(uint32_t ePosition, std::vector<AreaCrossIndex::Pair>& pairs);
    void ExpandFromN(int32_t start, std::vector<int32_t>& ns, std::vector<int32_t>& es);
    void ExpandFromE(int32_t start, std::vector<int32_t>& ns, std::vector<int32_t>& es);
    void AddMembersAndSelf(const AreaTree& tree, int32_t position, std::vector<int32_t>& set) const;

    FileCachePtr cache_;
    FsrFile cookies_;
    AreaTree eTree_{false};
    AreaTree nTree_{true};
    AreaCrossIndex crossIndex_;
};
