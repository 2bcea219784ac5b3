/*
 * Builds a small set of street files whose records point at each other. Each Add returns the
 * reference that the next level stores, so the files are made from the bottom up: representatives
 * first, then the area and crossing lists, last the index table. Changing the order of Add calls
 * changes the references, but they stay consistent because none is written by hand.
 */
#include "tests/support/SampleStreetFiles.h"

#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/CrossingRecordWriter.h"
#include "tests/support/writers/HouseNumberRecordWriter.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/StreetIndexTableWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace testsupport {

std::vector<std::pair<std::wstring, std::vector<uint8_t>>> SampleStreetFiles() {
    StreetListWriter areaReps(0);  // one element per street and area
    PackedIdList single;
    single.baseWidth = 4;
    single.mode = PackedIdList::kRunning;
    single.base = 5000;
    // Encoded before base changes, since single is reused for the next record.
    const uint32_t rep00 = areaReps.Add(single.Encode());
    single.base = 5001;
    const uint32_t rep02 = areaReps.Add(single.Encode());
    single.base = 6000;
    const uint32_t rep12 = areaReps.Add(single.Encode());

    StreetListWriter areas;
    // The lists run in parallel: area 1 goes with rep00 (element 5000) and area 2 with rep02
    // (element 5001).
    const uint32_t areas0 = areas.Add(WithParallel(RunningIdList({1, 2}), ChainedParallelList({rep00, rep02})));
    const uint32_t areas1 = areas.Add(WithParallel(RunningIdList({2}), ChainedParallelList({rep12})));

    StreetListWriter crossReps;
    CrossingPoint point;
    point.element = 5000;
    point.delta = 1000;
    point.deltaWidth = 2;
    point.areaWords = AreaListWords({1});
    // Copies the delta width too. 5000 + 1000 and 5001 + 999 both give 6000, street 1's element.
    CrossingPoint second = point;
    second.element = 5001;
    second.delta = 999;
    second.firstBelowSecond = false;  // only when the first street's id is the larger
    second.areaWords = AreaListWords({2});
    const uint32_t pair01 = crossReps.Add(EncodeCrossingRecord(true, {point, second}));

    StreetListWriter crossings;
    // Both streets refer to the one pair record, each listing the other street's number.
    const uint32_t cross0 = crossings.Add(WithParallel(RunningIdList({1}), ChainedParallelList({pair01})));
    const uint32_t cross1 = crossings.Add(WithParallel(RunningIdList({0}), ChainedParallelList({pair01})));

    StreetListWriter numbers;
    const uint32_t numbers0 = numbers.Add(EncodeHouseNumberRecord({
        {1, 1, {HouseNumbers(true, {1, 3, 5, 7, 9})}},
        {2, 1, {HouseNumbers(false, {2, 4, 6, 8})}},
    }));

    StreetIndexTableWriter index(0x13, 0x13, 0x13);
    // Rows follow the street numbers used in the crossing lists. Street 1 has 0 for its house
    // numbers, and the third row is 0 throughout.
    index.Add(areas0, cross0, numbers0).Add(areas1, cross1, 0).Add(0, 0, 0);

    return {
        {L"CStreets.itbl", index.Build()},
        {L"AreaRecsFull.bin", AreaRecordsWriter().Add(1, {10}).Add(2, {20, 21}).Build()},
        {L"CStreetAreas.lst", areas.Build()},
        {L"CStreetCross.lst", crossings.Build()},
        {L"CStreetHN.bin", numbers.Build()},
        {L"CStreetAreaReps.bin", areaReps.Build()},
        {L"CStreetCrossReps.bin", crossReps.Build()},
    };
}

}  // namespace testsupport
