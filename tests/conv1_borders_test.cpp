// The border step, the record searches and the entity names of the
// 1994-2000 editions on hand-made tables: the side counts of every level by
// release, the row pair counts, the scratch file of the type A rows, the
// sides of a county without rows, the searches' tie rules and the first
// matching name of each kind.
#include "conv1/entity_names.h"
#include "conv1/job_state.h"
#include "conv1/polygon_borders.h"
#include "conv1/record_search.h"
#include "conv1/record_store.h"
#include "conv1/stages.h"
#include "conv1/water_landmarks.h"
#include "support/temp_dir.h"
#include "support/text_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

using namespace vornak;
using testsupport::Blank;
using testsupport::Put;

namespace {

// Builds a zeroed row of any polygon table, keyed by county "25025" and the given POLYID, which
// are the two fields the searches and the border step use to match a row to a line's side.
template <typename Row>
Row Polygon(const char* polyid) {
    Row r{};
    Put(r.CENID, "25025"), Put(r.POLYID, polyid);
    return r;
}
// A type A row in which every code field is blanked, so every level reads as its blank. The
// blank-row test checks this for every release. UA90 goes through Put with a width of 4, the same
// form the taz and ua cases use to give it a code.
TypeARecord RowA(const char* polyid) {
    auto r = Polygon<TypeARecord>(polyid);
    Blank(r.FAIR, r.FMCD, r.FPL, r.TRACT, r.BLOCK, r.CD106, r.SDELM, r.SDSEC, r.SDUNI, r.TAZ, r.TAZPART, r.STATEPOLY,
          r.COUNTYPOLY, r.AIR, r.SDMID, r.PUMA, r.UA00);
    Put(r.UA90, "", 4);
    return r;
}
// The type S counterpart of RowA: multi-character fields are blanked and single-character fields
// are set to a space, so no level of the row carries a code.
TypeSRecord RowS(const char* polyid) {
    auto r = Polygon<TypeSRecord>(polyid);
    Blank(r.MSACMSA, r.PMSA, r.AIANHHFP, r.AIANHH, r.ANRC, r.STATECU, r.COUNTYCU, r.CONCIT, r.COUSUB, r.SUBMCD, r.PLACE,
          r.CDCU, r.SLDU, r.SLDL, r.STATECOL, r.COUNCOL, r.BLKCOL, r.ZCTA, r.TRACT00, r.BLOCK00, r.VTD00, r.UGA,
          r.UA00COR, r.UA90RED);
    r.AIHHTLI = r.TEA = r.BLKSUFCOL = r.BLKGRP00 = ' ';
    return r;
}
TypeIRecord Line(const char* polyL, const char* polyR) {
    TypeIRecord r{};
    Put(r.CENIDL, "25025"), Put(r.POLYIDL, polyL), Put(r.CENIDR, "25025"), Put(r.POLYIDR, polyR);
    return r;
}
template <typename Row>
void Fill(std::vector<Row>& table, int& count, std::vector<Row> rows) {
    table = std::move(rows);
    count = static_cast<int>(table.size());
}

using Counts = std::map<int, int>;  // level -> count; the levels not named count 0
// Walks every level from 0 to N-1, not just the named ones, so a stray count at a level the case
// expects to be untouched fails the test.
template <size_t N>
void ExpectCounts(const std::array<int, N>& counts, const Counts& expected) {
    for (size_t level = 0; level < N; ++level) {
        auto it = expected.find(static_cast<int>(level));
        EXPECT_EQ(counts[level], it == expected.end() ? 0 : it->second) << "level " << level;
    }
}

// Each test starts with an empty record store, no border results, no current job, status 0, and a
// fresh log and type A scratch file in its own temporary folder.
class BordersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecordStore();
        ReleasePolygonBorders();
        // The log lives in the temporary folder so the scratch-failure test can read back exactly
        // what was written.
        gLogFile = platform::OpenFile(dir / "county.log", "w");
        gCurrentJob = nullptr;
        gConversionStatus = 0;
        // Opened for both writing and reading, because the border step writes type A rows here and
        // ReadTypeARow reads them back.
        gTypeAScratchFile = platform::OpenFile(dir / "a.tmp", "wb+");
    }
    void TearDown() override {
        // Runs before the TempDir member is destroyed, so the files are closed and the border
        // tables released while the folder still exists.
        ReleasePolygonBorders(), ResetRecordStore();
        gTypeAScratchFile.reset(), gLogFile.reset();
    }
    testsupport::TempDir dir;
};

// One line between polygon 1 (left) and polygon 2 (right); each case
// changes their blank rows and the line's type 3 row.
TEST_F(BordersTest, TypeALevelsCountOneEntryPerCodedSideOfABorderByRelease) {
    using Change = void (*)(TypeARecord&, TypeARecord&, Type3Record&);
    // Left and right differ only in county (025 vs 027). From release 97 each of the four 1990
    // county-based levels counts 2, one per side; release 94 counts nothing.
    Change county = [](TypeARecord& l, TypeARecord& r, Type3Record&) {
        Put(l.STATEPOLY, "25"), Put(l.COUNTYPOLY, "025"), Put(r.STATEPOLY, "25"), Put(r.COUNTYPOLY, "027");
    };
    // For release 95 the county comes from the type 3 row's 1990 fields, so 025 vs 027 there gives
    // the same four levels at 2 each.
    Change county95 = [](TypeARecord& l, TypeARecord& r, Type3Record& t) {
        Put(l.STATEPOLY, "25"), Put(r.STATEPOLY, "26");  // not read before 97
        Put(t.STATE90L, "25"), Put(t.COUN90L, "025"), Put(t.STATE90R, "25"), Put(t.COUN90R, "027");
    };
    // TAZPART differs while UA90 is equal: release 99 counts 2 at the traffic analysis zone level,
    // release 100 counts nothing.
    Change taz = [](TypeARecord& l, TypeARecord& r, Type3Record&) {
        Put(l.TAZPART, "0001"), Put(r.TAZPART, "0002"), Put(l.UA90, "0100", 4), Put(r.UA90, "0100", 4);
    };
    // Only UA90 differs. In release 102 both the traffic analysis zone level and the 1990 urban
    // area level count 2.
    Change ua = [](TypeARecord& l, TypeARecord& r, Type3Record&) { Put(l.UA90, "01", 4), Put(r.UA90, "02", 4); };
    // Mixes the rules. A field coded on one side only (FAIR, SDELM, PUMA) counts 1. Fields coded
    // differently on both sides (SDMID, CD106, UA00) count 2. An equal FPL counts 0. A differing
    // BLOCK counts 2 at both the 1990 block group and 1990 block levels.
    Change others = [](TypeARecord& l, TypeARecord& r, Type3Record&) {
        Put(l.SDMID, "00001"), Put(r.SDMID, "00002"), Put(l.FAIR, "00010"), Put(l.SDELM, "00003");
        Put(l.CD106, "01"), Put(r.CD106, "02"), Put(r.PUMA, "00100"), Put(l.UA00, "09271"), Put(r.UA00, "09272");
        Put(l.FPL, "07000"), Put(r.FPL, "07000"), Put(l.BLOCK, "1001"), Put(r.BLOCK, "2001");
    };
    // The county case's expectation, shared by releases 97 and 95.
    const Counts countyLevels = {{kCounty1990Level, 2}, {kTract1990Level, 2}, {kBlockGroup1990Level, 2},
                                 {kBlock1990Level, 2}};
    const struct {
        int release;
        Change change;
        Counts counts;
    } cases[] = {
        {97, county, countyLevels},
        {94, county, {}},
        {95, county95, countyLevels},
        {99, taz, {{kTrafficAnalysisZoneLevel, 2}}},
        {100, taz, {}},
        {102, ua, {{kTrafficAnalysisZoneLevel, 2}, {kUrbanArea1990Level, 2}}},
        {94, others, {{kMiddleSchoolLevel, 2}, {kElementarySchoolLevel, 1}, {kCongressionalDistrict106Level, 2},
                      {kBlockGroup1990Level, 2}, {kBlock1990Level, 2}}},
        {101, others, {{kAmericanIndianArea1990Level, 1}, {kElementarySchoolLevel, 1},
                       {kCongressionalDistrict106Level, 2}, {kBlockGroup1990Level, 2}, {kBlock1990Level, 2}}},
        {102, others, {{kAmericanIndianArea1990Level, 1}, {kElementarySchoolLevel, 1},
                       {kCongressionalDistrict106Level, 2}, {kBlockGroup1990Level, 2}, {kBlock1990Level, 2},
                       {kPumaLevel, 1}, {kUrbanArea2000Level, 2}}},
    };
    // Each case releases the previous borders first so its counts start from zero; every case uses
    // the same single line from polygon 1 to polygon 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        ReleasePolygonBorders();
        gEditionCode = c.release;
        TypeARecord left = RowA("1"), right = RowA("2");
        Type3Record line3{};
        // The type 3 county fields start blank, so only county95 gives them a code.
        Blank(line3.STATE90L, line3.STATE90R, line3.COUN90L, line3.COUN90R);
        c.change(left, right, line3);
        Fill(gTypeARecords, gTypeACount, {left, right});
        Fill(gType3Records, gType3Count, {line3});
        Fill(gTypeIRecords, gTypeICount, {Line("1", "2")});
        // The type A mode is what fills gBorderLineCountsA.
        DeterminePolygonBorders(kTypeASides);
        ExpectCounts(gBorderLineCountsA, c.counts);
    }
}

TEST_F(BordersTest, TypeSLevelsCountByTheirOwnPartAndTheCountyOfCompositeLevels) {
    using Change = void (*)(TypeSRecord&, TypeSRecord&);
    // States differ and tracts are equal. At 98 this counts county current 2, tract 2000 2, and 1
    // each at block 2000, voting district 2000 and ZCTA. The countyOnly case at 97 gets tract 2000
    // at 1 instead.
    Change county = [](TypeSRecord& l, TypeSRecord& r) {
        Put(l.STATECU, "25"), Put(r.STATECU, "26"), Put(l.TRACT00, "000100"), Put(r.TRACT00, "000100");
    };
    Change countyOnly = [](TypeSRecord& l, TypeSRecord& r) { Put(l.STATECU, "25"), Put(r.STATECU, "26"); };
    // Only one side of each field is coded. Release 99 counts nothing, 100 counts the 2000 block
    // group and urban growth area at 1 each, and 103 also counts the corrected 2000 urban area.
    Change groups = [](TypeSRecord& l, TypeSRecord& r) {
        l.BLKGRP00 = '1', Put(l.UA00COR, "00001"), Put(r.UGA, "00002");
    };
    // WATER on the left counts 1 in the water sides slot. The differing ZCTA counts 2, and at 98
    // the collection block level also counts 2, which 103 does not.
    Change zcta = [](TypeSRecord& l, TypeSRecord& r) { Put(l.ZCTA, "02134"), Put(r.ZCTA, "02135"), l.WATER = 1; };
    // The AIHHTLI values R and T differ, giving 2 for the current American Indian area. The lower
    // and upper chamber codes sit on opposite sides, giving 1 each, and the left-only SUBMCD and
    // VTD00 also give 1 each.
    Change districts = [](TypeSRecord& l, TypeSRecord& r) {
        l.AIHHTLI = 'R', r.AIHHTLI = 'T', Put(l.SLDL, "001"), Put(r.SLDU, "002"), Put(l.SUBMCD, "00001");
        Put(l.VTD00, "    12"), r.WATER = 2;
    };
    const struct {
        int release;
        Change change;
        Counts counts;
    } cases[] = {
        {98, county, {{kCountyCurrentLevel, 2}, {kTract2000Level, 2}, {kBlock2000Level, 1},
                      {kVotingDistrict2000Level, 1}, {kZctaLevel, 1}}},
        {97, countyOnly, {{kCountyCurrentLevel, 2}, {kTract2000Level, 1}, {kBlock2000Level, 1},
                          {kVotingDistrict2000Level, 1}}},
        {99, groups, {}},
        {100, groups, {{kBlockGroup2000Level, 1}, {kUrbanGrowthAreaLevel, 1}}},
        {103, groups, {{kBlockGroup2000Level, 1}, {kUrbanGrowthAreaLevel, 1}, {kCorrectedUrbanArea2000Level, 1}}},
        {98, zcta, {{kWaterSidesSlot, 1}, {kZctaLevel, 2}, {kCollectionBlockLevel, 2}}},
        {103, zcta, {{kWaterSidesSlot, 1}, {kZctaLevel, 2}}},
        {97, districts, {{kAmericanIndianAreaCurrentLevel, 2}, {kLowerChamberLevel, 1}, {kUpperChamberLevel, 1},
                         {kCountySubdivisionCurrentLevel, 1}, {kVotingDistrict2000Level, 1}}},
    };
    // As in the type A test, each case releases the earlier borders before building its own pair
    // of rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        ReleasePolygonBorders();
        gEditionCode = c.release;
        TypeSRecord left = RowS("1"), right = RowS("2");
        c.change(left, right);
        Fill(gTypeSRecords, gTypeSCount, {left, right});
        Fill(gTypeIRecords, gTypeICount, {Line("1", "2")});
        DeterminePolygonBorders(kTypeSSides);
        ExpectCounts(gBorderLineCountsS, c.counts);
    }
}

// Checks that a blank row yields each level's blank text in every release, that no level reports a
// code for it, and that the S level's own-part offset falls inside that blank.
TEST_F(BordersTest, EveryLevelOfABlankRowIsItsBlankInEveryRelease) {
    CodeText text, blank;
    for (int release : {94, 95, 97, 98, 99, 100, 101, 102, 103}) {
        gEditionCode = release;
        for (int level = 0; level < kTypeALevelCount; ++level) {
            TypeALevelCode(level, RowA("1"), -1, LineSide::kLeft, text);
            TypeALevelBlank(level, blank);
            EXPECT_STREQ(text.text, blank.text) << release << " A level " << level;
            EXPECT_FALSE(TypeALevelCarriesCode(level, text));
        }
        for (int level = 1; level < kTypeSLevelCount; ++level) {
            TypeSLevelCode(level, RowS("1"), text);
            TypeSLevelBlank(level, blank);
            EXPECT_STREQ(text.text, blank.text) << release << " S level " << level;
            EXPECT_FALSE(TypeSLevelCarriesCode(level, text));
            EXPECT_LT(TypeSLevelOwnOffset(level), std::strlen(blank.text));
        }
    }
}

// The four lines give, in order: one polygon on both sides (0 sides), two polygons with rows (2),
// a left side only (1), and no rows at all (0), for a total of 3.
TEST_F(BordersTest, RowPairsCountOneSidePerRowWhereTheRowsDiffer) {
    gEditionCode = 100;
    // One polygon on both sides, two polygons, one side without a row, neither side with one.
    Fill(gTypeIRecords, gTypeICount, {Line("1", "1"), Line("1", "3"), Line("3", "9"), Line("8", "9")});
    Fill(gTypeARecords, gTypeACount, {RowA("1"), RowA("3")});
    Fill(gTypeSRecords, gTypeSCount, {RowS("1"), RowS("3")});
    // Polygon 3 has three identical type 8 rows and polygon 1 has one type 9 row. This shows which
    // row index a resolved side receives.
    auto landmark = Polygon<Type8Record>("3");
    Fill(gType8Records, gType8Count, {landmark, landmark, landmark});
    Fill(gType9Records, gType9Count, {Polygon<Type9Record>("1")});
    for (int mode : {kTypeASides, kTypeSSides, kKeyGeographicLocationSides, kLandmarkSides})
        DeterminePolygonBorders(mode);
    EXPECT_EQ(gAllPolygonsLineCountA, 0 + 2 + 1 + 0);
    EXPECT_EQ(gAllPolygonsLineCountS, 0 + 2 + 1 + 0);
    EXPECT_EQ(gLandmarkBorderLineCount, 0 + 1 + 1 + 0);  // the type 8 sides replace the type 9 count
    // The expected row indexes for left and right in both the A and S tables: polygon 1 is row 0,
    // polygon 3 is row 1, and -1 means no row.
    const int rows[4][2] = {{0, 0}, {0, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        for (const auto* index : {&IAIndex, &ISIndex}) {
            EXPECT_EQ(SidesOfLine(*index, i).left, rows[i][0]) << i;
            EXPECT_EQ(SidesOfLine(*index, i).right, rows[i][1]) << i;
        }
        const TypeIRecord& line = gTypeIRecords[static_cast<size_t>(i)];
        // Only a left polygon 1 has a type 9 row, so kglLeft is 0 there and -1 everywhere else.
        EXPECT_EQ(line.kglLeft, rows[i][0] == 0 ? 0 : -1) << i;
        EXPECT_EQ(line.landmarkRight, rows[i][1] == 1 ? 0 : -1) << i;  // the first of the three rows
    }
}

TEST_F(BordersTest, TypeARowsMoveToTheScratchFileAndReadBack) {
    std::vector<TypeARecord> rows = {RowA("1"), RowA("2"), RowA("3")};
    // A coded FPL makes row 1 differ from the others, so the byte comparison can tell rows apart.
    Put(rows[1].FPL, "07000");
    Fill(gTypeARecords, gTypeACount, rows);
    // Set by hand so the test can see the move clear it.
    gTableAllocated[kTypeATable] = 1;
    DeterminePolygonBorders(kTypeASides);  // no type I rows: nothing counted, the rows move all the same
    EXPECT_TRUE(gConversionStatus == 0 && gTypeARecords.empty() && IAIndex.empty() && !gTableAllocated[kTypeATable]);
    // The rows land back to back at 127 bytes each, 381 bytes in all, and the comparison below
    // covers the same 127 bytes.
    EXPECT_EQ(testsupport::ReadFile(dir / "a.tmp").size(), 3 * 127u);
    for (int pass = 0; pass < 2; ++pass) {  // mapped, then with positioned reads
        TypeARecord back;
        for (int r = 0; r < 3; ++r) {
            ASSERT_TRUE(ReadTypeARow(r, back));
            EXPECT_EQ(std::memcmp(&back, &rows[static_cast<size_t>(r)], 127), 0) << r;
        }
        // Indexes past the last row and below zero both report failure.
        EXPECT_FALSE(ReadTypeARow(3, back) || ReadTypeARow(-1, back));
        ReleasePolygonBorders();
    }
}

TEST_F(BordersTest, AFailedScratchWriteKeepsTheTableAndAbandonsTheCounty) {
    // Reopened read-only so that writing the type A rows fails.
    gTypeAScratchFile = platform::OpenFile(dir / "a.tmp", "rb");
    Fill(gTypeARecords, gTypeACount, {RowA("1")});
    // gOutputDir is saved and restored so later tests see the original value.
    const std::string outputDir = gOutputDir;
    gOutputDir = dir.path();  // where a.tmp is, outside a county's scratch folder
    DeterminePolygonBorders(kTypeASides);
    gOutputDir = outputDir;
    // On failure the status becomes -1 and the rows stay in memory, where a successful move
    // empties the table.
    EXPECT_TRUE(gConversionStatus == -1 && gTypeARecords.size() == 1u);
    // Flushed so the file read below sees the buffered log text.
    std::fflush(gLogFile.get());
    EXPECT_EQ(testsupport::ReadFile(dir / "county.log"),
              "Cannot write scratch file.  Disk area too small\nCould not write to file a.tmp in " + dir.path() +
                  " (bad file descriptor)\n");
}

TEST_F(BordersTest, SidesNeverResolvedReadNoPolygon) {
    Fill(gTypeIRecords, gTypeICount, {Line("1", "2"), Line("2", "3")});
    // Set to 0 beforehand to show that PrepareSideIndexes resets them to -1.
    gTypeIRecords[1].kglLeft = gTypeIRecords[1].landmarkRight = 0;
    PrepareSideIndexes();
    for (const auto* index : {&IAIndex, &ISIndex}) {
        ASSERT_EQ(index->size(), 2u);
        // Each side reads -1, including out-of-range line indexes 2 and -1, so every sum is -2.
        for (int i : {0, 1, 2, -1}) EXPECT_EQ(SidesOfLine(*index, i).left + SidesOfLine(*index, i).right, -2);
    }
    EXPECT_EQ(gTypeIRecords[1].kglLeft + gTypeIRecords[1].landmarkRight, -2);
    // With no type S rows the S sides stay unresolved and nothing is counted.
    DeterminePolygonBorders(kTypeSSides);  // a county without type S rows
    EXPECT_EQ(ISIndex[0].left + ISIndex[1].right, -2);
    EXPECT_EQ(gAllPolygonsLineCountS, 0);
}

template <typename Row>
int FillPolygons(std::vector<Row>& table, const std::vector<int>& polyids) {
    // POLYID holds the decimal text of each number; the search key below is that text followed by
    // nine spaces.
    table.assign(polyids.size(), Row{});
    for (size_t i = 0; i < polyids.size(); ++i)
        Put(table[i].CENID, "25025"), Put(table[i].POLYID, std::to_string(polyids[i]).c_str());
    return static_cast<int>(polyids.size());
}

// For 9, S and A any equal row may be returned. With {1,2,3,5,5} and key 5 the end probe returns
// 4, while type 8 steps back to 3, the first 5. With {1,5,5,5,9} the answers are 2 and 1.
TEST(Conv1SearchTest, PolygonSearchesProbeTheEndsFirstAndType8StepsBackToTheFirstOfEqualRows) {
    const struct {
        std::vector<int> polyids;
        int key;
        int anyRow;    // types 9, S and A
        int firstRow;  // type 8
    } cases[] = {
        {{}, 1, -1, -1},           {{1}, 1, 0, 0},           {{1}, 2, -1, -1},         {{1, 2}, 2, 1, 1},
        {{2, 3, 4}, 1, -1, -1},    {{2, 3, 4}, 5, -1, -1},   {{1, 3, 5, 7, 9}, 6, -1, -1},
        {{1, 5, 5, 5, 9}, 5, 2, 1}, {{5, 5, 5, 9}, 5, 0, 0}, {{1, 2, 3, 5, 5}, 5, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // All four tables get the same POLYIDs, so one expectation covers the three any-row
        // searches.
        gType9Count = FillPolygons(gType9Records, c.polyids);
        gTypeSCount = FillPolygons(gTypeSRecords, c.polyids);
        gTypeACount = FillPolygons(gTypeARecords, c.polyids);
        gType8Count = FillPolygons(gType8Records, c.polyids);
        const std::string key = std::to_string(c.key) + std::string(9, ' ');
        for (auto find : {FindType9Record, FindTypeSRecord, FindTypeARecord})
            EXPECT_EQ(find("25025", key.c_str()), c.anyRow);
        EXPECT_EQ(FindType8Record("25025", key.c_str()), c.firstRow);
        // The same POLYID in another county is never found.
        EXPECT_EQ(FindTypeARecord("25026", key.c_str()), -1);
    }
    // These tests use no fixture, so they reset the global tables themselves to avoid leaking rows
    // into later tests.
    ResetRecordStore();
}

// FEAT is matched as stored text, padding included.
TEST(Conv1SearchTest, FeatureAndLandmarkSearchesAndTheWaterLandmarks) {
    ResetRecordStore();
    gType5Records.resize(3);
    Put(gType5Records[0].FEAT, "       1"), Put(gType5Records[1].FEAT, "      12");
    Put(gType5Records[2].FEAT, "     123");
    gType5Count = 3;
    EXPECT_EQ(FindType5Record("      12"), 1);
    EXPECT_EQ(FindType5Record("12"), -1);  // the text as stored, not the number
    const std::pair<long long, const char*> landmarks[] = {
        {10, "H11"}, {20, "D43"}, {20, "H30"}, {20, "H31"}, {30, "H"}};
    for (const auto& [land, cfcc] : landmarks) {
        gType7Records.push_back(Type7Record{});
        gType7Records.back().LAND = land;
        Put(gType7Records.back().CFCC, cfcc);
    }
    gType7Count = 5;
    // Rows 1 to 3 all have LAND 20, and the search returns the first of them.
    EXPECT_EQ(FindLandmarkRecord(20), 1);
    EXPECT_EQ(FindLandmarkRecord(25), -1);
    // Only CFCC values starting with H are kept (H11, H30, H31, H), so D43 drops out and 4 remain,
    // keeping their order.
    SelectWaterLandmarks();
    ASSERT_EQ(gWaterLandmarkCount, 4);
    EXPECT_STREQ(gWaterLandmarkRecords[0].CFCC, "H11");
    EXPECT_STREQ(gWaterLandmarkRecords[1].CFCC, "H30");
    EXPECT_EQ(gTableAllocated[kWaterLandmarkTable], 1);
    EXPECT_EQ(FindWaterLandmarkRecord(20), 1);
    EXPECT_EQ(FindWaterLandmarkRecord(30), 3);
    gType7Count = 0;
    // With gType7Count at 0 the earlier selection is left as it was.
    SelectWaterLandmarks();  // no type 7 rows: the table stays
    EXPECT_EQ(gWaterLandmarkCount, 4);
    ResetRecordStore();
}

// Type C rows in file order: state, county, year, FIPS, LSADC, ENTITY,
// PLACEDC, one code field and its text, the name.
struct NameRow {
    const char *state, *county, *year, *fips, *lsadc;
    char entity, placeDc;
    // Byte offset in TypeCRecord where the row's code text is copied.
    size_t field;
    const char *code, *name;
};
#define AT(f) offsetof(TypeCRecord, f)
// Order matters, since each lookup returns the first matching row. For example, the by-year county
// lookup for year 0 finds Suffolk 1990 before Suffolk 2000.
const NameRow kNameRows[] = {
    {"25", "025", "1990", "", "06", 'C', ' ', AT(VTD), "", "Suffolk 1990"},
    {"25", "025", "2000", "", "06", 'C', ' ', AT(VTD), "", "Suffolk 2000"},
    {"25", "027", "", "", "03", 'C', ' ', AT(VTD), "", "Worcester"},
    {"25", "025", "2000", "", "00", 'V', 'D', AT(VTD), "    12", "Ward 12"},
    {"25", "025", "2000", "", "00", 'V', ' ', AT(VTD), "000200", "Not a tract"},
    {"25", "025", "", "", "00", 'T', ' ', AT(VTD), "000100", "Tract 1"},
    {"25", "", "2000", "07000", "57", 'P', ' ', AT(VTD), "", "Boston"},
    {"25", "", "", "", "75", 'U', ' ', AT(UA), "09271", "Boston UA"},
    {"25", "", "2000", "", "71", 'J', ' ', AT(MA), "1120", "Boston MSA"},
    {"25", "", "", "", "00", ' ', ' ', AT(MSACMSA), "1122", "Old MSA"},
    {"02", "", "", "", "00", ' ', ' ', AT(ANRC), "01", "Corporation"},
    {"25", "", "2000", "", "00", ' ', ' ', AT(SD), "00123", "School"},
};
#undef AT

TEST(Conv1EntityNameTest, TheFirstMatchingRowOfTheKindInFileOrder) {
    ResetRecordStore();
    for (const NameRow& n : kNameRows) {
        TypeCRecord& row = gTypeCRecords.emplace_back();
        Put(row.STATE, n.state), Put(row.COUNTY, n.county), Put(row.DATAYR, n.year), Put(row.FIPS, n.fips);
        // VTD is blanked first, so rows whose code goes to another field read an empty VTD.
        Put(row.LSADC, n.lsadc), Put(row.VTD, ""), Put(row.NAME, n.name);
        row.ENTITY = n.entity, row.PLACEDC = n.placeDc;
        // Copies the code and its terminator at the field's offset, so one table column can fill
        // VTD, UA, MA, MSACMSA, ANRC or SD.
        std::strcpy(reinterpret_cast<char*>(&row) + n.field, n.code);
    }
    gTypeCCount = static_cast<int>(gTypeCRecords.size());
    const struct {
        int release;
        bool byYear;
        EntityNameQuery query;
        const char* name;
        // Only the place and urban area lookups are expected to set a row (6 and 7).
        int row = -1;        // gEntityRow afterwards (-1 before the lookup)
        // Voting district lookups set D from the matched row, or a space when none matches; other
        // kinds leave it unchanged.
        char placeDc = 'X';  // gEntityPlaceDc afterwards ('X' before the lookup)
    } cases[] = {
        {100, true, {kCountyEntity, "", "25025", 2000}, "Suffolk 2000"},
        {100, true, {kCountyEntity, "", "25025", 1990}, "Suffolk 1990"},
        {100, true, {kCountyEntity, "", "25025", 2010}, ""},
        {99, false, {kCountyEntity, "", "25025", 0}, "Suffolk 1990"},
        {99, false, {kCountyEntity, "", "25027", 0}, ""},  // LSADC 3
        {100, true, {kCountyEntity, "", "25027", 1990}, "Worcester"},
        {100, true, {kVotingDistrictEntity, " 12 ", "25025", 2000}, "Ward 12", -1, 'D'},
        {100, true, {kVotingDistrictEntity, "13", "25025", 2000}, "", -1, ' '},
        {100, true, {kVotingDistrictEntity, "  ", "25025", 2000}, "", -1, ' '},
        {97, false, {kVotingDistrictEntity, "12", "25025", 0}, "Ward 12"},
        {100, true, {kTractEntity, "000200", "", 2000}, ""},
        {100, true, {kTractEntity, "000100", "", 1990}, "Tract 1"},
        {99, true, {kTractEntity, "000100", "", 2000}, ""},
        {100, false, {kTractEntity, "000100", "", 0}, ""},
        {100, true, {kPlaceEntity, "07000", "", 2000}, "Boston", 6, 'X'},
        {99, false, {kPlaceEntity, "07000", "", 0}, "Boston"},
        {100, true, {kUrbanAreaEntity, "09271", "", 2000}, "Boston UA", 7, 'X'},
        {100, true, {kUrbanAreaEntity, "0927", "", 1990}, "Boston UA"},
        {100, true, {kUrbanAreaEntity, "0927", "", 2000}, ""},
        {100, true, {kCmsaMsaEntity, " 1120 ", "", 2000}, "Boston MSA"},
        {99, false, {kCmsaMsaEntity, "1120", "", 0}, "Boston MSA"},
        {95, false, {kCmsaMsaEntity, "1122", "", 0}, "Old MSA"},
        {95, false, {kCmsaMsaEntity, "1120", "", 0}, ""},
        {97, false, {kPmsaEntity, "1120", "", 0}, ""},
        {97, false, {kAnrcEntity, "01", "", 0}, ""},
        {98, false, {kAnrcEntity, "01", "", 0}, "Corporation"},
        {100, true, {kSchoolDistrictEntity, "123", "", 2000}, "School"},
        {99, true, {kSchoolDistrictEntity, "123", "", 2000}, ""},
        {100, true, {42, "", "", 2000}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        gEditionCode = c.release;
        // Sentinels are reset before each lookup so an untouched value shows as -1 or 'X'.
        gEntityRow = -1;
        gEntityPlaceDc = 'X';
        const char* name = c.byYear ? LookupEntityNameByYear(c.query) : LookupEntityName(c.query);
        ASSERT_NE(name, nullptr);
        // A found name comes back padded with spaces to 66 characters; for example, "Boston" has
        // 60 spaces appended. A miss returns the empty string.
        EXPECT_EQ(std::string(name), *c.name ? (c.name + std::string(66 - std::strlen(c.name), ' ')) : "");
        EXPECT_EQ(gEntityRow, c.row);
        EXPECT_EQ(gEntityPlaceDc, c.placeDc);
    }
    // With the count at 0 the rows still sit in the vector, but the lookup stops at the count and
    // finds nothing.
    gTypeCCount = 0;
    EXPECT_STREQ(LookupEntityNameByYear({kCountyEntity, "", "25025", 2000}), "");
    ResetRecordStore();
}

}  // namespace
