// The road attribute tables and the metadata table, written through
// DisplayV2: exact bytes from hand-made record files, feature names found by
// their identifier, empty tables removed, merged counties continued, and the
// real county's tables against counts made from its record files.
#include "county_model.h"
#include "county_writer.h"
#include "platform/files.h"
#include "support/commands.h"
#include "support/county_files.h"
#include "support/layer_files.h"
#include "support/line_records.h"
#include "support/real_county.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"

#include <gtest/gtest.h>

#include <set>

using namespace testsupport;

namespace {

// A county of one road (TLID 31) and one stream (TLID 32) with alternate
// names, additional addresses, ZIP+4 codes and metadata. The feature
// identifiers do not run 1, 2, 3: they are 7, 12 and 30.
void WriteRoadCounty(const std::string& dir, const std::string& baseName) {
    // Two chains, 31 with code A41 and 32 with code H11; the second starts at the point where the
    // first ends.
    WriteFile(dir + "/" + baseName + ".rt1",
              RecordFile({Type1Line("31", "A41", {-84000000, 35000000}, {-84000000, 35100000}),
                          Type1Line("32", "H11", {-84000000, 35100000}, {-84100000, 35100000})}));
    WriteFile(dir + "/" + baseName + ".rt2", "");
    WriteFile(dir + "/" + baseName + ".rti", RecordFile({TypeILine("31", "1", "2", baseName.substr(3)), TypeILine("32", "2", "3", baseName.substr(3))}));
    // Feature identifiers 7, 12 and 30, so a lookup by position would find the wrong names or
    // none.
    WriteFile(dir + "/" + baseName + ".rt5",
              RecordFile({Type5Line("7", "N", "Central", "Ave", ""), Type5Line("12", "", "Elm", "St", "E"),
                          Type5Line("30", "S", "Route 9", "Hwy", "W")}));
    // Traced through the type 4 rows, chain 31 gets names 30 and 7, then 12 and 7, with 99
    // dropped, and chain 32 gets none. That makes the four alternate name records below, all for
    // TLID 31, with Central twice.
    WriteFile(dir + "/" + baseName + ".rt4",
              RecordFile({Type4Line("31", 1, {"30", "7"}),        // two names
                          Type4Line("31", 2, {"12", "99", "7"}),  // 99 is no feature: skipped
                          Type4Line("32", 1, {"", "12"})}));      // the first reference is blank: none
    // Only chain 31 has type 6 rows; the second has a blank right ZIP, which must come out as five
    // spaces.
    WriteFile(dir + "/" + baseName + ".rt6",
              RecordFile({Type6Line("31", 1, "101", "199", "100", "198", "02101", "02102"),
                          Type6Line("31", 2, "201", "299", "200", "298", "02103", "")}));
    // Chain 32's blank right ZIP+4 must come out as four spaces.
    WriteFile(dir + "/" + baseName + ".rtz",
              RecordFile({TypeZLine("31", 1, "0001", "0002"), TypeZLine("32", 1, "1234", "")}));
    // Chain 32's blank source, identifier and flag test how blank metadata columns are stored.
    WriteFile(dir + "/" + baseName + ".rtm",
              RecordFile({TypeMLine("31", 1, "TIGER", "ABC-123", 'Y'), TypeMLine("32", 1, "", "", ' ')}));
    WriteEmptyRecordFiles(dir, baseName, {"rtu"});
}

// Unlike the other three tables, this one has no RTSQ column: one record per name reference, not
// per source row.
const std::vector<DbfField> kAlternateNameFields = {
    {"TLID", 'N', 10}, {"FEDIRP2", 'C', 2}, {"FENAME2", 'C', 30}, {"FETYPE2", 'C', 4}, {"FEDIRS2", 'C', 2}};
const std::vector<DbfField> kZip4Fields = {
    {"TLID", 'N', 10}, {"RTSQ", 'N', 3}, {"ZIP4L", 'C', 4}, {"ZIP4R", 'C', 4}};
const std::vector<DbfField> kMetadataFields = {
    {"TLID", 'N', 10}, {"RTSQ", 'N', 3}, {"SOURCEID", 'C', 10}, {"ID", 'C', 18}, {"IDFLAG", 'C', 1}};

// addressType is 'C' or 'N'. Only the type of the four 11-wide address columns changes;
// NumericAddressFields shows the record bytes stay the same.
std::vector<DbfField> AdditionalAddressFields(char addressType) {
    return {{"TLID", 'N', 10},          {"RTSQ", 'N', 3},           {"FRADDL2", addressType, 11},
            {"TOADDL2", addressType, 11}, {"FRADDR2", addressType, 11}, {"TOADDR2", addressType, 11},
            {"ZIPL2", 'C', 5},          {"ZIPR2", 'C', 5}};
}

// Each record opens with the dBASE deletion byte (a space for a live record) and then the
// right-aligned 10-wide TLID. The rows follow the type 4 references in order: 30, 7, 12, 7.
const std::vector<std::string> kAlternateNameRecords = {
    " " "        31" "S " + Pad("Route 9", 30) + "Hwy " "W ",
    " " "        31" "N " + Pad("Central", 30) + "Ave " "  ",
    " " "        31" "  " + Pad("Elm", 30) + "St  " "E ",
    " " "        31" "N " + Pad("Central", 30) + "Ave " "  ",
};
// RTSQ is right-aligned in 3 columns and each address in 11. The second row's blank right ZIP
// keeps its five spaces.
const std::vector<std::string> kAdditionalAddressRecords = {
    " " "        31" "  1" "        101" "        199" "        100" "        198" "02101" "02102",
    " " "        31" "  2" "        201" "        299" "        200" "        298" "02103" "     ",
};
const std::vector<std::string> kZip4Records = {
    " " "        31" "  1" "0001" "0002",
    " " "        32" "  1" "1234" "    ",
};
// A blank IDFLAG column is kept as the record store keeps blank characters: '0'.
const std::vector<std::string> kMetadataRecords = {
    " " "        31" "  1" "TIGER     " + Pad("ABC-123", 18) + "Y",
    " " "        32" "  1" "          " + Pad("", 18) + "0",
};

// Writes the hand-made county with layer 0 into a per-county folder and compares every table byte
// for byte.
TEST(RoadTables, ByteExactTables) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    const std::string out = dir.path();
    ConvertCounty(dir / "tgr02001.rt1", out, Options('c', '0', {0}));
    const std::string folder = out + "/tgr02001/";
    // Only one Type A line is written because the H11 stream is not part of layer 0. The tables
    // are logged in the order alt, add2, zip, met.
    EXPECT_EQ(LogOf(out, "tgr02001"),
              "directory " + out + "/tgr02001 created\n"
              "Wrote 1 Type A lines to shape " + folder + "tgr02001lkA\n"
              "Wrote 4 Alternate Feature Name records to file " + folder + "tgr02001alt.dbf\n"
              "Wrote 2 Additional Address Information records to file " + folder + "tgr02001add2.dbf\n"
              "Wrote 2 Zip+4 records to file " + folder + "tgr02001zip.dbf\n"
              "Wrote 2 Metadata records to file " + folder + "tgr02001met.dbf\n");
    EXPECT_EQ(ReadFile(folder + "tgr02001alt.dbf"), DbfBytes(kAlternateNameFields, kAlternateNameRecords));
    EXPECT_EQ(ReadFile(folder + "tgr02001add2.dbf"),
              DbfBytes(AdditionalAddressFields('C'), kAdditionalAddressRecords));
    EXPECT_EQ(ReadFile(folder + "tgr02001zip.dbf"), DbfBytes(kZip4Fields, kZip4Records));
    EXPECT_EQ(ReadFile(folder + "tgr02001met.dbf"), DbfBytes(kMetadataFields, kMetadataRecords));

    // The GDAL check runs only where ogrinfo is installed. It adds an outside reader's view to the
    // byte comparison.
    if (HaveOgrinfo()) {
        for (const char* table : {"alt", "add2", "zip", "met"}) {
            const std::string info = Ogrinfo("-al", folder + "tgr02001" + table + ".dbf");
            EXPECT_NE(info.find("Feature Count: "), std::string::npos) << info;
            EXPECT_EQ(info.find("Warning"), std::string::npos) << info;
            EXPECT_EQ(info.find("ERROR"), std::string::npos) << info;
        }
        // Shows that GDAL decodes the padded name column without its trailing spaces.
        EXPECT_NE(Ogrinfo("-al", folder + "tgr02001alt.dbf").find("FENAME2 (String) = Route 9"), std::string::npos);
    }
}

TEST(RoadTables, NumericAddressFields) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    // Options is copied so its first character can be replaced. With '2' there, the add2 address
    // columns are typed 'N' over the same record bytes.
    std::string options = Options('c', '2', {0});
    options[0] = '2';
    ConvertCounty(dir / "tgr02001.rt1", dir.path(), options);
    EXPECT_EQ(ReadFile(dir / "roads/tgr02001add2.dbf"),
              DbfBytes(AdditionalAddressFields('N'), kAdditionalAddressRecords));
    // The metadata table goes to its own theme folder.
    EXPECT_TRUE(Exists(dir / "metadata/tgr02001met.dbf"));
}

// The table is removed when it ends up with no records, but the log still reports the zero, so the
// removal can be seen.
TEST(RoadTables, TableWithoutRecordsIsRemoved) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    // Every type 4 row starts with a blank reference.
    WriteFile(dir / "tgr02001.rt4", RecordFile({Type4Line("31", 1, {"", "7"}), Type4Line("32", 1, {"0", "12"})}));
    ConvertCounty(dir / "tgr02001.rt1", dir.path(), Options('c', '1', {0}));
    const std::string path = dir / "tigershapes/tgr02001alt.dbf";
    EXPECT_FALSE(Exists(path));
    EXPECT_NE(LogOf(dir.path(), "tgr02001").find("Wrote 0 Alternate Feature Name records to file " + path + "\n"),
              std::string::npos);
    // Removing the empty table leaves the other tables in place.
    EXPECT_TRUE(Exists(dir / "tigershapes/tgr02001zip.dbf"));
}

// Layer 6 alone writes the lkH shape but no road table. The metadata table does not depend on the
// layer.
TEST(RoadTables, OnlyTheRoadsLayerBringsTheRoadTables) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    ConvertCounty(dir / "tgr02001.rt1", dir.path(), Options('c', '1', {6}));
    EXPECT_TRUE(Exists(dir / "tigershapes/tgr02001lkH.shp"));
    EXPECT_FALSE(Exists(dir / "tigershapes/tgr02001alt.dbf") || Exists(dir / "tigershapes/tgr02001zip.dbf") ||
                 Exists(dir / "tigershapes/tgr02001add2.dbf"));
    // The metadata table comes with every county that has type M rows.
    EXPECT_TRUE(Exists(dir / "tigershapes/tgr02001met.dbf"));
}

// Merged counties: every table continues, whichever layers were new in the
// second county and even when a polygon layer ran before the metadata.
TEST(RoadTables, MergedCountiesContinueEveryTable) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    WriteRoadCounty(dir.path(), "tgr02003");
    // The hydrography layer is new in the second county (and is the last
    // line layer it builds); flag 13 runs the polygon stage.
    WriteFile(dir / "tgr02001.rt1",
              RecordFile({Type1Line("31", "A41", {-84000000, 35000000}, {-84000000, 35100000}),
                          Type1Line("32", "A41", {-84000000, 35100000}, {-84100000, 35100000})}));
    // With '3' the outputs go to theme folders without the county prefix, so the second county
    // continues the first county's files.
    const std::string options = Options('c', '3', {0, 6, 13});
    ConvertCounty(dir / "tgr02001.rt1", dir.path(), options);
    // The first county now has no H chain, so its run must not create lkH.
    EXPECT_FALSE(Exists(dir / "hydrography/lkH.shp"));
    // The first run's tables are kept so the second run can be checked against them.
    std::vector<DbfContents> first;
    for (const char* path : {"roads/alt.dbf", "roads/add2.dbf", "roads/zip.dbf", "metadata/met.dbf"})
        first.push_back(ReadDbf(dir / path));

    ConvertCounty(dir / "tgr02003.rt1", dir.path(), options);
    EXPECT_TRUE(Exists(dir / "hydrography/lkH.shp"));
    const std::string log = LogOf(dir.path(), "tgr02003");
    // The log gives the second county's own count, 4, not the 8 the merged file now holds.
    EXPECT_NE(log.find("Wrote 4 Alternate Feature Name records to file " + dir.path() + "/roads/alt.dbf\n"),
              std::string::npos)
        << log;
    size_t t = 0;
    for (const char* path : {"roads/alt.dbf", "roads/add2.dbf", "roads/zip.dbf", "metadata/met.dbf"}) {
        const DbfContents table = ReadDbf(dir / path);
        ASSERT_TRUE(table.valid && table.endMarker) << path;
        // Guards against an empty table, which would make the doubling check below pass trivially.
        ASSERT_GT(first[t].count, 0u) << path;
        ASSERT_EQ(table.count, 2 * first[t].count) << path;
        for (size_t r = 0; r < first[t].count; ++r) {
            EXPECT_EQ(table.records[r], first[t].records[r]) << path;
            // Both counties come from WriteRoadCounty and their tables have no county column, so
            // the appended rows repeat the first run's rows byte for byte.
            EXPECT_EQ(table.records[r + first[t].count], first[t].records[r]) << path;  // the same rows again
        }
        ++t;
    }
}

// A merged table is never written over: one that is not a table of this
// layout stops the county and stays as it was.
TEST(RoadTables, MergedTableWithAForeignHeaderIsLeftAlone) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    // The roads folder is made first so the non-dBASE file can sit where the merged zip table
    // goes.
    ASSERT_TRUE(platform::MakeDirectory(dir / "roads"));
    WriteFile(dir / "roads/zip.dbf", "not a table");
    ConvertCounty(dir / "tgr02001.rt1", dir.path(), Options('c', '3', {0}));
    EXPECT_EQ(ReadFile(dir / "roads/zip.dbf"), "not a table");
    const std::string log = LogOf(dir.path(), "tgr02001");
    EXPECT_NE(log.find("Could not append to file " + dir.path() + "/roads/zip.dbf (it has no dBASE header)\n"), std::string::npos) << log;
    // zip is written before met, so no metadata line in the log shows the county stopped at the
    // foreign file.
    EXPECT_EQ(log.find("Metadata records"), std::string::npos) << log;
}

TEST(RoadTables, UnwritableFolderFailsTheCounty) {
    TempDir dir;
    WriteRoadCounty(dir.path(), "tgr02001");
    // A file where the metadata folder should be.
    WriteFile(dir / "metadata", "");
    ConvertCounty(dir / "tgr02001.rt1", dir.path(), Options('c', '2', {0}));
    const std::string log = LogOf(dir.path(), "tgr02001");
    EXPECT_NE(log.find("directory " + dir.path() + "/metadata/ not created\nCould not make the folder " + dir.path() +
                       "/metadata/ (a file stands there)\n"),
              std::string::npos)
        << log;
    // The county fails when the folder cannot be made, before any file inside it is opened.
    EXPECT_EQ(log.find("Could not open file"), std::string::npos) << log;
    // The road tables, written to roads/ before the metadata, survive the failure.
    EXPECT_TRUE(Exists(dir / "roads/tgr02001zip.dbf"));
}

// Generated county: one record per type 6, Z and M row and per alternate
// name reference.
TEST(RoadTables, GeneratedCountyCounts) {
    TempDir dir;
    countygen::CountySpec spec;
    spec.width = 17;
    spec.height = 11;
    spec.seed = 9;
    // The model is built from the same spec as the written county, so the expected counts come
    // from it rather than from the record files.
    const countygen::CountyModel model(spec);
    const countygen::GeneratedCounty county = countygen::WriteCounty(spec, dir.path());
    ConvertCounty(county.type1Path, dir.path(), Options('c', '0', {0}));

    size_t names = 0;
    // Each row counts one name, plus one when feat2 has any non-space character. A row with feat2
    // "    " counts 1; one with "12" counts 2.
    for (const countygen::AlternateNames& row : model.AlternateNameRows()) names += 1 + (row.feat2.find_first_not_of(' ') != std::string::npos);
    ASSERT_GT(names, 0u);
    const std::string folder = dir / "TGR25901/TGR25901";
    EXPECT_EQ(ReadDbf(folder + "alt.dbf").count, names);
    EXPECT_EQ(ReadDbf(folder + "add2.dbf").count, model.AdditionalAddressLines().size());
    EXPECT_EQ(ReadDbf(folder + "zip.dbf").count, model.Zip4Lines().size());
    // There is one metadata record per chain of the model.
    EXPECT_EQ(ReadDbf(folder + "met.dbf").count, static_cast<uint32_t>(model.LineCount()));

    // Every alternate name record carries one of the county's alternate names.
    const DbfContents alt = ReadDbf(folder + "alt.dbf");
    for (size_t r = 0; r < alt.count; ++r) {
        const std::string name = alt.Field(r, "FENAME2");
        // rfind(prefix, 0) == 0 is a prefix test: each name must begin with "Route " or "Old Col
        // ".
        EXPECT_TRUE(name.rfind("Route ", 0) == 0 || name.rfind("Old Col ", 0) == 0) << name;
    }
}

// The real county: the tables hold the rows counted from its record files,
// and GDAL opens them.
TEST(RoadTables, RealCountyCounts) {
    // Skipped when no real county archive is available.
    if (RealCountyArchive().empty()) GTEST_SKIP() << kNoRealCounty;
    TempDir dir;
    ASSERT_TRUE(UnpackRealCounty(dir.path()));
    ConvertCounty(dir / "TGR25025.RT1", dir.path(), Options('c', '0', {0}));

    auto lines = [&dir](const char* name) { return RecordLines(dir / name); };
    std::set<long long> features;
    // The feature identifier is read from columns 11-18 of each type 5 line.
    for (const std::string& line : lines("TGR25025.RT5")) features.insert(std::stoll(line.substr(10, 8)));
    size_t names = 0;
    // This recounts the names independently of the converter. At most five 8-column references
    // start at column 19 (k=2 reads columns 35-42). A blank or non-positive reference ends the
    // line, and only identifiers present in type 5 are counted, as 99 is dropped above.
    for (const std::string& line : lines("TGR25025.RT4")) {
        for (int k = 0; k < 5; ++k) {
            const std::string text = line.substr(18 + 8 * static_cast<size_t>(k), 8);
            // An all-blank reference is turned into 0 before std::stoll, which would throw on a
            // string with no digits.
            const long long feat = text.find_first_not_of(' ') == std::string::npos ? 0 : std::stoll(text);
            if (feat <= 0) break;
            names += features.count(feat);
        }
    }
    const std::string folder = dir / "TGR25025/TGR25025";
    // The other three tables hold exactly one record per line of their record file.
    const std::pair<const char*, size_t> expected[] = {{"alt", names},
                                                       {"add2", lines("TGR25025.RT6").size()},
                                                       {"zip", lines("TGR25025.RTZ").size()},
                                                       {"met", lines("TGR25025.RTM").size()}};
    for (const auto& [table, count] : expected) {
        const DbfContents dbf = ReadDbf(folder + table + ".dbf");
        ASSERT_TRUE(dbf.valid && dbf.endMarker) << table;
        EXPECT_EQ(dbf.count, count) << table;
        if (HaveOgrinfo()) {
            // "-so" makes ogrinfo print only the summary, which includes the feature count.
            const std::string info = Ogrinfo("-al -so", folder + table + ".dbf");
            EXPECT_NE(info.find("Feature Count: " + std::to_string(count) + "\n"), std::string::npos) << info;
            EXPECT_EQ(info.find("Warning"), std::string::npos) << info;
            EXPECT_EQ(info.find("ERROR"), std::string::npos) << info;
        }
    }
    // Pins the independent count, so an error in the recount above cannot pass unnoticed.
    EXPECT_EQ(names, 2030u);
}

}  // namespace
