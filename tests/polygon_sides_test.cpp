// Record searches, entity names and the assembly of polygon sides on
// hand-made tables.
#include "conv2/entity_names.h"
#include "conv2/job_state.h"
#include "conv2/polygon_sides.h"
#include "conv2/record_search.h"
#include "conv2/record_store.h"
#include "conv2/stages.h"
#include "support/temp_dir.h"
#include "support/text_fields.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vornak2;
using testsupport::Put;

namespace {

// A 60-character NAME as stored.
std::string Put60(const char* name) {
    // Pads the name with blanks to 60 characters, so it compares equal to the blank-filled NAME
    // that LookupEntityName returns, for example "Boston 2000" followed by 49 blanks.
    std::string text(name);
    text.resize(60, ' ');
    return text;
}

TypeIRecord Line(const char* tlid, const char* cenidL, const char* polyL, const char* cenidR, const char* polyR) {
    TypeIRecord row{};
    Put(row.TLID, tlid);
    Put(row.CENIDL, cenidL);
    Put(row.POLYIDL, polyL);
    Put(row.CENIDR, cenidR);
    Put(row.POLYIDR, polyR);
    return row;
}

// Builds a Type A polygon in state 25 whose code fields are blank, so that two polygons built here
// differ only in the county, tract and block given, or in fields a test sets afterwards.
TypeARecord PolygonA(const char* cenid, const char* polyid, const char* county, const char* tract,
                     const char* block) {
    TypeARecord row{};
    Put(row.CENID, cenid);
    Put(row.POLYID, polyid);
    Put(row.STATECU, "25");
    Put(row.COUNTYCU, county);
    Put(row.TRACTCU, tract);
    Put(row.BLOCKCU, block);
    row.BLOCKSUFCU = ' ';
    Put(row.AIANHHFPCU, "");
    Put(row.AIANHHCU, "");
    row.AIHHTLICU = ' ';
    // Each memcpy copies the blanks together with their terminating zero, so these fields read as
    // blank strings.
    for (auto* f : {row.ANRCCU, row.CONCITCU, row.COUSUBCU, row.SUBMCDCU, row.PLACECU, row.SDELMCU, row.SDSECCU,
                    row.SDUNICU, row.ZCTA5CU, row.CBSACU, row.NECTACU, row.METDIVCU, row.NECTADIVCU, row.UACU})
        std::memcpy(f, "     ", 6);
    for (auto* f : {row.MSACMASCU, row.PMSACU, row.NECMACU}) std::memcpy(f, "    ", 5);
    for (auto* f : {row.AITSCECU, row.ZCTA3CU, row.SLDUCU, row.SLDLCU, row.CSACU, row.CNECTACU})
        std::memcpy(f, "   ", 4);
    Put(row.AITSCU, "");
    Put(row.CDCU, "");
    return row;
}

// Each test starts from empty record stores and side tables, a fresh log in its own temporary
// folder and fixed edition globals; tests then fill the global tables directly before calling the
// code under test.
class SidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecordStore();
        ResetPolygonSides();
        // The log is opened in the temporary folder so that Log() can read back what the code
        // under test wrote there.
        gLogFile = platform::OpenFile(dir / "county.log", "w");
        gCurrentJob = nullptr;
        gConversionStatus = 0;
        gEditionCode = 106;
        gEditionYear = 2006;
        gSecondEdition = 1;
        gOutputDir = dir.path();
    }
    void TearDown() override {
        // The scratch file and the log are closed here, before the member TempDir is destroyed
        // along with its folder.
        gTypeAScratchFile.reset();
        gLogFile.reset();
        ReleaseRecordStore();
        ReleasePolygonSides();
    }
    // Keeps gTypeICount equal to the number of lines, since the code under test reads the count.
    void SetLines(std::vector<TypeIRecord> lines) {
        gTypeIRecords = std::move(lines);
        gTypeICount = static_cast<int>(gTypeIRecords.size());
    }
    // Besides the rows, marks the table allocated and opens the scratch file into which
    // AssemblePolygonInfoA moves the rows once it has used them.
    void SetTypeA(std::vector<TypeARecord> rows) {
        gTypeARecords = std::move(rows);
        gTypeACount = static_cast<int>(gTypeARecords.size());
        gTableAllocated[kTypeATable] = 1;
        gTypeAScratchFile = platform::OpenFile(dir / "a.tmp", "wb+");
    }
    // Flushes first, so the file on disk holds everything written through gLogFile.
    std::string Log() {
        std::fflush(gLogFile.get());
        return testsupport::ReadFile(dir / "county.log");
    }
    testsupport::TempDir dir;
};

TEST_F(SidesTest, SearchesFindByHalvingWithTheirTieRules) {
    // Right after ResetRecordStore the table is empty, and a search gives -1 rather than touching
    // any row.
    EXPECT_EQ(FindTypeARecord("00000", "0000000001"), -1);  // empty table
    std::vector<TypeARecord> rows;
    for (const char* poly : {"0000000001", "0000000005", "0000000005", "0000000005", "0000000009"})
        rows.push_back(PolygonA("25025", poly, "025", "000100", "1000"));
    // A one-row table: its only row is found, and any other key gives -1.
    gTypeARecords = {rows[0]};
    gTypeACount = 1;
    EXPECT_EQ(FindTypeARecord("25025", "0000000001"), 0);
    EXPECT_EQ(FindTypeARecord("25025", "0000000002"), -1);
    gTypeARecords = rows;
    gTypeACount = 5;
    EXPECT_EQ(FindTypeARecord("25025", "0000000001"), 0);
    EXPECT_EQ(FindTypeARecord("25025", "0000000009"), 4);
    // Among equal rows the one probed first: the middle of 0..4.
    EXPECT_EQ(FindTypeARecord("25025", "0000000005"), 2);
    EXPECT_EQ(FindTypeARecord("25025", "0000000007"), -1);
    // The CENID is part of the key: a matching POLYID under another CENID is not found.
    EXPECT_EQ(FindTypeARecord("25024", "0000000005"), -1);

    // Landmark links give the first row of the polygon's run.
    for (const char* poly : {"0000000001", "0000000005", "0000000005", "0000000005", "0000000009"}) {
        Type8Record r{};
        Put(r.CENID, "25025");
        Put(r.POLYID, poly);
        gType8Records.push_back(r);
    }
    gType8Count = 5;
    // Unlike FindTypeARecord, which returns row 2 for this run, the landmark-link search gives row
    // 1, the first of rows 1 to 3.
    EXPECT_EQ(FindType8Record("25025", "0000000005"), 1);

    // Type P is ordered POLYID first: every polygon is found whatever its CENID.
    const char* keys[][2] = {{"25025", "0000000001"}, {"25001", "0000000002"}, {"25025", "0000000002"},
                             {"25009", "0000000003"}, {"25025", "0000000004"}};
    for (auto& k : keys) {
        TypePRecord p{};
        Put(p.CENID, k[0]);
        Put(p.POLYID, k[1]);
        gTypePRecords.push_back(p);
    }
    gTypePCount = 5;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(FindTypePRecord(keys[i][0], keys[i][1]), i);

    // Landmarks by number, 10-digit numbers included.
    for (long long land : {5LL, 7LL, 7LL, 7LL, 9999999999LL}) {
        Type7Record r{};
        r.LAND = land;
        gType7Records.push_back(r);
    }
    gType7Count = 5;
    // 7 fills rows 1 to 3, and the first of them is returned.
    EXPECT_EQ(FindLandmarkRecord(7), 1);
    // 9999999999 is larger than a 32-bit int can hold, so it shows that the number is searched at
    // full width.
    EXPECT_EQ(FindLandmarkRecord(9999999999LL), 4);
    EXPECT_EQ(FindLandmarkRecord(8), -1);
}

// Builds a Type C name row for county 025 of state 25 with its kind character, year text, FIPS
// code and NAME; the MA, SD, tract and commercial-region codes stay blank or zero unless a test
// sets them.
TypeCRecord NameRow(char entity, const char* year, const char* fips, const char* name) {
    TypeCRecord row{};
    Put(row.STATE, "25");
    Put(row.COUNTY, "025");
    Put(row.DATAYR, year);
    Put(row.FIPS, fips);
    Put(row.LSADC, "");
    row.ENTITY = entity;
    Put(row.MA, "");
    Put(row.SD, "");
    Put(row.VTDTRACT, "");
    Put(row.CSACNECTA, "");
    Put(row.CBSANECTA, "");
    Put(row.NAME, name);
    return row;
}

TEST_F(SidesTest, EntityNamesFollowKindCodesAndYear) {
    gTypeCRecords = {
        NameRow('P', "2000", "07000", "Boston 2000"), NameRow('P', "    ", "07000", "Boston any year"),
        NameRow('P', "2005", "11000", "Chelsea 2005"),  NameRow('J', "2004", "", "Metro"),
        NameRow('3', "2004", "", "Elementary"),         NameRow('E', "EC02", "07000", "Boston economic"),
        NameRow('T', "2000", "", "Tract"),
    };
    // Each non-place row gets the code its kind is searched by: MA for row 3, SD for row 4,
    // VTDTRACT for row 6, and a commercial region of 3 for row 2.
    Put(gTypeCRecords[3].MA, "1120");
    Put(gTypeCRecords[4].SD, "00042");
    Put(gTypeCRecords[6].VTDTRACT, "000100");
    gTypeCRecords[2].COMMREG = 3;
    gTypeCCount = static_cast<int>(gTypeCRecords.size());

    EntityNameQuery q;
    q.kind = kPlaceEntity;
    q.code1 = "07000";
    q.year = 2000;
    // A place with FIPS 07000 and year 2000 matches row 0 exactly, and gEntityRow records the row
    // found.
    EXPECT_STREQ(LookupEntityName(q), Put60("Boston 2000").c_str());
    EXPECT_EQ(gEntityRow, 0);
    q.year = 2006;  // the blank year matches any year
    EXPECT_STREQ(LookupEntityName(q), Put60("Boston any year").c_str());
    EXPECT_EQ(gEntityRow, 1);

    // 2004 second edition: 2005 rows stand in for 2004.
    q.code1 = "11000";
    q.year = 2004;
    // With edition code 105 and the second-edition flag set, a 2004 query accepts the row dated
    // 2005; clearing the flag leaves no match, an empty name and gEntityRow -1.
    gEditionCode = 105;
    gSecondEdition = 1;
    EXPECT_STREQ(LookupEntityName(q), Put60("Chelsea 2005").c_str());
    gSecondEdition = 0;
    EXPECT_STREQ(LookupEntityName(q), "");
    EXPECT_EQ(gEntityRow, -1);

    q.kind = kMetropolitanAreaEntity;
    // The blanks around the query code do not prevent it from matching the MA of row 3.
    q.code1 = " 1120 ";
    q.year = 2004;
    // Setting gEntityRow to 99 first shows that the lookup below writes the row it finds.
    EXPECT_EQ(gEntityRow = 99, 99);
    LookupEntityName(q);
    EXPECT_EQ(gEntityRow, 3);
    // An all-blank code matches no row and gives -1.
    q.code1 = "    ";
    EXPECT_STREQ(LookupEntityName(q), "");
    EXPECT_EQ(gEntityRow, -1);

    q.kind = kSchoolDistrictEntity;
    // The code "42" finds the row whose SD is 00042.
    q.code1 = "42";
    LookupEntityName(q);
    EXPECT_EQ(gEntityRow, 4);

    q.kind = kEconomicPlaceEntity;
    q.code1 = "07000";
    // The economic-place row, whose DATAYR is EC02, is found for a query year of 1990.
    q.year = 1990;
    LookupEntityName(q);
    EXPECT_EQ(gEntityRow, 5);

    q.kind = kTractEntity;
    q.code1 = "000100";
    q.year = 2000;
    LookupEntityName(q);
    EXPECT_EQ(gEntityRow, 6);
    q.kind = 2;  // no such kind
    EXPECT_STREQ(LookupEntityName(q), "");

    // Looks up by commercial region number instead: row 2 is the one holding 3.
    EXPECT_STREQ(LookupCommercialRegionName(3), Put60("Chelsea 2005").c_str());
    EXPECT_EQ(gEntityRow, 2);
    // Every other row keeps the zeroed COMMREG from NameRow, so region 0 gives the first of them,
    // row 0.
    LookupCommercialRegionName(0);
    EXPECT_EQ(gEntityRow, 0);
}

TEST_F(SidesTest, CurrentSidesAreCountedPerLevelAndTheRowsSpilled) {
    gEditionCode = 106;
    // Polygons 1 and 2 share tract 000100 and differ only in block; polygon 3 lies in tract
    // 000200. Only polygons 1 and 2 are then placed in urban area 04843.
    SetTypeA({PolygonA("25025", "0000000001", "025", "000100", "1000"),
              PolygonA("25025", "0000000002", "025", "000100", "1001"),
              PolygonA("25025", "0000000003", "025", "000200", "2000")});
    std::memcpy(gTypeARecords[0].UACU, "04843", 6);
    std::memcpy(gTypeARecords[1].UACU, "04843", 6);
    SetLines({
        Line("1", "25025", "0000000001", "25025", "0000000002"),  // block border inside one tract
        Line("2", "25025", "0000000002", "25025", "0000000003"),  // tract border
        Line("3", "25025", "0000000003", "     ", "          "),  // county edge
        Line("4", "25025", "0000000001", "25025", "0000000001"),  // inside one polygon
        Line("5", "99999", "0000000001", "99999", "0000000002"),  // no polygon either side
    });
    AssemblePolygonInfoA();
    // On failure the log text is printed to explain the status.
    ASSERT_EQ(gConversionStatus, 0) << Log();

    // Each IAIndex entry holds the Type A row of the line's left and right polygon, or -1 for the
    // county edge or a key that is not in the table.
    EXPECT_EQ(IAIndex[0].left, 0);
    EXPECT_EQ(IAIndex[0].right, 1);
    EXPECT_EQ(IAIndex[2].right, -1);
    EXPECT_EQ(IAIndex[4].left, -1);
    EXPECT_EQ(IAIndex[4].right, -1);

    EXPECT_EQ(gBorderLineCountsA[kCountyCurrentLevel], 1);     // only the county edge, one side
    EXPECT_EQ(gBorderLineCountsA[kTractCurrentLevel], 2 + 1);  // line 2 two sides, line 3 one side
    EXPECT_EQ(gBorderLineCountsA[kBlockCurrentLevel], 2 + 2 + 1);
    EXPECT_EQ(gBorderLineCountsA[kBlockGroupCurrentLevel], 2 + 1);  // blocks 1000 and 1001 share group 1
    // Every place code is blank on both sides, so no line is a place border.
    EXPECT_EQ(gBorderLineCountsA[kPlaceCurrentLevel], 0);
    // Urban: every side inside an urban area, also inside one polygon.
    EXPECT_EQ(gBorderLineCountsA[kUrbanCurrentLevel], 2 + 1 + 2);
    // Rows: lines 1, 2 two each, line 3 one.
    EXPECT_EQ(gBorderLineTotalA, 5);

    // The rows now live in the scratch file, in table order.
    EXPECT_TRUE(gTypeARecords.empty());
    // Once the rows are moved out, the table no longer counts as allocated.
    EXPECT_EQ(gTableAllocated[kTypeATable], 0);
    TypeARecord back{};
    // Rows are read back by their index in the former table; index 3 lies past the three rows and
    // fails.
    ASSERT_TRUE(ReadTypeARow(2, back));
    EXPECT_STREQ(back.TRACTCU, "000200");
    EXPECT_FALSE(ReadTypeARow(3, back));
}

TEST_F(SidesTest, RepeatedPolygonKeysGiveTheRowsTheSearchesGive) {
    std::vector<TypeARecord> rows;
    for (const char* poly : {"0000000001", "0000000005", "0000000005", "0000000005", "0000000009"})
        rows.push_back(PolygonA("25025", poly, "025", "000100", "1000"));
    SetTypeA(rows);
    SetLines({Line("1", "25025", "0000000005", "25025", "0000000009"),
              Line("2", "25025", "0000000001", "25025", "0000000007")});
    AssemblePolygonInfoA();
    // The probe rule of the search by halving meets the middle one of the run first.
    EXPECT_EQ(IAIndex[0].left, 2);
    EXPECT_EQ(IAIndex[0].right, 4);
    // Polygon 7 is not in the table, so the right side is -1.
    EXPECT_EQ(IAIndex[1].left, 0);
    EXPECT_EQ(IAIndex[1].right, -1);
}

TEST_F(SidesTest, ScratchFileThatCannotTakeTheRowsFailsTheCounty) {
    SetTypeA({PolygonA("25025", "0000000001", "025", "000100", "1000")});
    // The scratch file that SetTypeA opened is replaced by an empty file opened read-only, so
    // moving the rows out fails.
    testsupport::WriteFile(dir / "readonly.tmp", "");
    gTypeAScratchFile = platform::OpenFile(dir / "readonly.tmp", "rb");
    SetLines({Line("1", "25025", "0000000001", "     ", "          ")});
    AssemblePolygonInfoA();
    // The failure is reported through gConversionStatus and two log lines rather than being
    // thrown.
    EXPECT_EQ(gConversionStatus, -1);
    EXPECT_EQ(Log(), "Cannot write scratch file.  Disk area too small\nCould not write to file a.tmp in " + dir.path() +
                         " (bad file descriptor)\n");
    EXPECT_EQ(gTypeARecords.size(), 1u);  // still in memory, released with the county
}

TEST_F(SidesTest, LevelsOfOtherEditionsStayBlankAndUncounted) {
    SetTypeA({PolygonA("25025", "0000000001", "025", "000100", "1000"),
              PolygonA("25025", "0000000002", "025", "000100", "1001")});
    std::memcpy(gTypeARecords[0].MSACMASCU, "1120", 5);
    std::memcpy(gTypeARecords[0].ZCTA5CU, "02108", 6);
    std::memcpy(gTypeARecords[0].SLDUCU, "001", 4);
    SetLines({Line("1", "25025", "0000000001", "25025", "0000000002")});
    // With edition code 104 only the MSA/CMSA difference on the line is counted; the ZCTA5 and
    // upper-chamber differences set above add nothing.
    gEditionCode = 104;
    AssemblePolygonInfoA();
    EXPECT_EQ(gBorderLineCountsA[kMsaCmsaCurrentLevel], 1);
    EXPECT_EQ(gBorderLineCountsA[kZcta5CurrentLevel], 0);
    EXPECT_EQ(gBorderLineCountsA[kUpperChamberCurrentLevel], 0);
}

// Builds a Type S polygon in tract 000100, block 1000, group 1 of county 025, varying only its
// CENID, POLYID, traffic zone and urban area.
TypeSRecord PolygonS(const char* cenid, const char* polyid, const char* taz, const char* ua) {
    TypeSRecord row{};
    Put(row.CENID, cenid);
    Put(row.POLYID, polyid);
    Put(row.STATE00, "25");
    Put(row.COUNTY00, "025");
    Put(row.TRACT00, "000100");
    Put(row.BLOCK00, "1000");
    row.BLKGRP00 = '1';
    Put(row.TAZ, taz);
    Put(row.UA, ua);
    Put(row.VTD, "");
    return row;
}

TEST_F(SidesTest, CensusSidesCountWaterTrafficZonesAndFindNoWaterWithoutTypeP) {
    gTypeSRecords = {PolygonS("25025", "0000000001", "", "04843"), PolygonS("25025", "0000000002", "", "04844"),
                     PolygonS("25025", "0000000003", "000007", "04843")};
    gTypeSCount = 3;
    // Polygon 2 is water; polygon 3 has no type P row.
    for (auto [poly, water] : {std::pair{"0000000001", 0}, std::pair{"0000000002", 1}}) {
        TypePRecord p{};
        Put(p.CENID, "25025");
        Put(p.POLYID, poly);
        p.WATER = water;
        gTypePRecords.push_back(p);
    }
    gTypePCount = 2;
    SetLines({
        Line("1", "25025", "0000000001", "25025", "0000000002"),  // land | water, blank zones, UA differs
        Line("2", "25025", "0000000002", "25025", "0000000002"),  // inside the water polygon
        Line("3", "25025", "0000000003", "25025", "0000000001"),  // zone 7 | blank zone
    });
    AssemblePolygonInfoS();
    ASSERT_EQ(gConversionStatus, 0);
    EXPECT_EQ(gBorderLineCountsS[kWaterSidesSlot], 1 + 2);
    // Line 1: joined texts differ but neither side has a zone: no count.
    EXPECT_EQ(gBorderLineCountsS[kTrafficAnalysisZoneLevel], 1);
    EXPECT_EQ(gBorderLineCountsS[kUrban2000Level], 2);
    // All three polygons have the same county and no congressional district, so neither level
    // counts any side.
    EXPECT_EQ(gBorderLineCountsS[kCounty2000Level], 0);
    EXPECT_EQ(gBorderLineCountsS[kCongressionalDistrict108Level], 0);
    EXPECT_EQ(gLeftWaterFlag, 0);  // polygon 3: no type P row, not water
    EXPECT_EQ(gBorderLineTotalS, 4);
}

TEST_F(SidesTest, LandmarkSidesHoldTheFirstLinkOfThePolygon) {
    for (const char* poly : {"0000000001", "0000000002", "0000000002", "0000000002"}) {
        Type8Record r{};
        Put(r.CENID, "25025");
        Put(r.POLYID, poly);
        gType8Records.push_back(r);
    }
    gType8Count = 4;
    SetLines({Line("1", "25025", "0000000002", "25025", "0000000003"),
              Line("2", "25025", "0000000001", "25025", "0000000002")});
    ResolveLandmarkSides();
    EXPECT_EQ(gTypeIRecords[0].leftLandmarkRow, 1);
    EXPECT_EQ(gTypeIRecords[0].rightLandmarkRow, -1);
    EXPECT_EQ(gTypeIRecords[1].leftLandmarkRow, 0);
    EXPECT_EQ(gTypeIRecords[1].rightLandmarkRow, 1);
    EXPECT_EQ(gLandmarkBorderLineCount, 1 + 2);
}

TEST_F(SidesTest, EveryIndexReadsNoPolygonWhereItsTypeHasNoRows) {
    SetLines({Line("1", "25025", "0000000001", "25025", "0000000002")});
    // No Type A, S, B or E rows were loaded, yet each index still gets one entry per line, with
    // both sides at -1.
    PrepareSideIndexes();
    for (auto* index : {&IAIndex, &ISIndex, &IBIndex, &IEIndex}) {
        ASSERT_EQ(index->size(), 1u);
        EXPECT_EQ((*index)[0].left, -1);
        EXPECT_EQ((*index)[0].right, -1);
    }
}

}  // namespace
