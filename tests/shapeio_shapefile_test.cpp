// Shapefile layers: the .shp and .shx of a tiny layer byte for byte, the
// pieces' file forms, continuing a layer (organisation '3') and what a failed
// layer leaves behind.
#include "shapeio/byte_order.h"
#include "shapeio/shapefile.h"
#include "shapeio/shapefile_layer_writer.h"
#include "support/bytes.h"
#include "support/county_files.h"
#include "support/failing_call.h"
#include "support/fake_job_services.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"

#include <gtest/gtest.h>

using shapeio::DbfFieldDef;
using shapeio::LayerOutput;
using shapeio::PointXY;
using shapeio::ShapefileLayerWriter;
using testsupport::Hex;
using testsupport::ReadFile;
using testsupport::ToHex;

namespace {

// A single numeric field, ID, followed by an all-null entry; every row built below fills only that
// one field.
const DbfFieldDef kIdFields[] = {{"ID", 'N', 4, 0}, {nullptr, 0, 0, 0}};

// Renders one table row for `id`. The writers take rows as finished text, and
// FailedNewLayerLeavesNoFiles relies on this by passing text that was not built this way.
std::string IdRecord(int id) { return shapeio::DbfRecord(kIdFields).AddNumber(static_cast<long long>(id)).text(); }

// Doubles as the file holds them.
const char* const kOne = "00 00 00 00 00 00 f0 3f";
const char* const kTwo = "00 00 00 00 00 00 00 40";
const char* const kThree = "00 00 00 00 00 00 08 40";
const char* const kFour = "00 00 00 00 00 00 10 40";
const char* const kMinusOne = "00 00 00 00 00 00 f0 bf";
const char* const kMinusThree = "00 00 00 00 00 00 08 c0";
const char* const kHalf = "00 00 00 00 00 00 e0 3f";
const char* const kZero = "00 00 00 00 00 00 00 00";

// Puts a space after each fragment before handing the whole to Hex, so named doubles and literal
// byte runs can be mixed in one expected string.
std::string H(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts) text += std::string(part) + " ";
    return Hex(text);
}

// The box of kLine1 is (1, 2) to (3, 4) and that of kLine2 is (-1, -3) to (2, 0.5). Their union,
// -1, -3, 3, 4, is the layer box expected in the tiny layer's headers.
const PointXY kLine1[] = {{1, 2}, {3, 4}};
const PointXY kLine2[] = {{-1, 0.5}, {0, 0}, {2, -3}};

// The files are the temp folder plus the base name lkA, and `mode` is the organisation character,
// which decides whether an existing layer is continued.
LayerOutput Output(const testsupport::TempDir& dir, char mode) { return LayerOutput{dir.path() + "/", "lkA", mode}; }

// Writes the two lines as one county's layer.
void WriteTinyLayer(const LayerOutput& output, testsupport::FakeJobServices& services, int firstId = 1) {
    ShapefileLayerWriter layer(services);
    // ASSERT_* in a void helper only returns from the helper. A failure here shows up in the
    // calling test as missing or wrong files, not as a stopped test.
    ASSERT_TRUE(layer.Open(output, shapeio::kShapePolyLine, kIdFields));
    // Ids run from firstId, so the default gives rows 1 and 2, which the table check in
    // TinyLayerByteForByte reads back.
    ASSERT_TRUE(layer.AddArc(kLine1, 2, IdRecord(firstId)));
    ASSERT_TRUE(layer.AddArc(kLine2, 3, IdRecord(firstId + 1)));
    ASSERT_TRUE(layer.Finish());
}

}  // namespace

TEST(ShapefileFormat, Pieces) {
    shapeio::ShpHeader header = shapeio::SHP_New_Header(shapeio::kShapePolyLine);
    // The length is given in bytes, 292, which matches the tiny layer's main file. The box is the
    // union of the two test lines.
    header.fileLength = 292;
    header.box = {-1, -3, 3, 4};
    EXPECT_EQ(H({"00 00 27 0a", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "00 00 00 92",
                 "e8 03 00 00", "03 00 00 00", kMinusOne, kMinusThree, kThree, kFour,
                 "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}),
              shapeio::SHP_Prepare_Header(header));
    // The record number comes first, then the content length. The length is passed in bytes and
    // written in 16-bit words, so 80 bytes become 40.
    EXPECT_EQ(Hex("00 00 00 06 00 00 00 28"), shapeio::SHP_Prepare_Record_Header({6, 80}));
    // An index entry takes its offset and length in bytes and writes both in words: offset 100
    // becomes 50 and length 80 becomes 40.
    EXPECT_EQ(Hex("00 00 00 32 00 00 00 28"), shapeio::SHP_Prepare_Index({100, 80}));
    // The expected point content is a 4-byte integer followed by kHalf and kMinusThree. That is 20
    // bytes, the size SHP_Record_Size reports for a point.
    EXPECT_EQ(H({"01 00 00 00", kHalf, kMinusThree}), shapeio::SHP_Prepare_Point({1, 0.5, -3}));

    shapeio::ShpArc arc;
    arc.box = {1, 2, 3, 4};
    // `parts` holds the index of each part's first point, so the single entry 0 makes both points
    // one part. It appears as the "00 00 00 00" after the two counts below.
    arc.parts = {0};
    arc.points = kLine1;
    arc.pointCount = 2;
    std::string content = shapeio::SHP_Prepare_Arc(arc);
    EXPECT_EQ(80u, content.size());  // a line of 2 points: 48 + 16 × 2
    EXPECT_EQ(H({"03 00 00 00", kOne, kTwo, kThree, kFour, "01 00 00 00", "02 00 00 00", "00 00 00 00", kOne, kTwo,
                 kThree, kFour}),
              content);
}

TEST(ShapefileFormat, RecordSizes) {
    testsupport::FakeJobServices services;
    shapeio::ShpArc arc;
    arc.parts = {0};
    arc.pointCount = 5;
    // A point's size does not depend on the arc, so no arc is passed.
    EXPECT_EQ(20, shapeio::SHP_Record_Size(shapeio::kShapePoint, nullptr, services));
    // Both line and polygon records take 48 + 16 × 5 = 128 bytes for five points.
    EXPECT_EQ(128, shapeio::SHP_Record_Size(shapeio::kShapePolyLine, &arc, services));
    EXPECT_EQ(128, shapeio::SHP_Record_Size(shapeio::kShapePolygon, &arc, services));
    // A multipoint gets 1, the same value as an unknown type, but no message is logged, as the
    // next check shows.
    EXPECT_EQ(1, shapeio::SHP_Record_Size(shapeio::kShapeMultiPoint, &arc, services));
    EXPECT_TRUE(services.messages.empty());
    // Type 31 is not known, so the size is still 1 and exactly one message names the type.
    EXPECT_EQ(1, shapeio::SHP_Record_Size(31, &arc, services));
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_EQ("Unknown shapeType = 31", services.messages[0]);
}

TEST(ShapefileLayer, TinyLayerByteForByte) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    WriteTinyLayer(Output(dir, '0'), services);
    // A successful layer neither marks the job failed nor writes anything to its log.
    EXPECT_FALSE(services.failed);
    EXPECT_EQ("", services.log);

    const std::string zeros20 = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    // zeros32 fills the header's 32 bytes after the box, which stay zero for a layer of plain x
    // and y lines.
    const std::string zeros32 = zeros20 + " 00 00 00 00 00 00 00 00 00 00 00 00";
    // Index: 100 + 2 × 8 = 116 bytes = 58 words; the records at 50 and 94 words.
    EXPECT_EQ(ToHex(H({"00 00 27 0a", zeros20.c_str(), "00 00 00 3a", "e8 03 00 00", "03 00 00 00", kMinusOne,
                       kMinusThree, kThree, kFour, zeros32.c_str(), "00 00 00 32 00 00 00 28",
                       "00 00 00 5e 00 00 00 30"})),
              ToHex(ReadFile(dir / "lkA.shx")));
    // Main file: 100 + (8 + 80) + (8 + 96) = 292 bytes = 146 words.
    EXPECT_EQ(ToHex(H({"00 00 27 0a", zeros20.c_str(), "00 00 00 92", "e8 03 00 00", "03 00 00 00", kMinusOne,
                       kMinusThree, kThree, kFour, zeros32.c_str(),
                       "00 00 00 01 00 00 00 28", "03 00 00 00", kOne, kTwo, kThree, kFour, "01 00 00 00",
                       "02 00 00 00", "00 00 00 00", kOne, kTwo, kThree, kFour,
                       "00 00 00 02 00 00 00 30", "03 00 00 00", kMinusOne, kMinusThree, kTwo, kHalf,
                       "01 00 00 00", "03 00 00 00", "00 00 00 00", kMinusOne, kHalf, kZero, kZero, kTwo,
                       kMinusThree})),
              ToHex(ReadFile(dir / "lkA.shp")));
    // The table is 65 header bytes, then two rows of 5 bytes each, then one end byte.
    std::string dbf = ReadFile(dir / "lkA.dbf");
    ASSERT_EQ(65u + 2 * 5 + 1, dbf.size());
    // Bytes 4 to 11 hold the row count, the header length and the row length: here 2, 65 and 5,
    // which agree with the size checked above.
    EXPECT_EQ(Hex("02 00 00 00 41 00 05 00"), dbf.substr(4, 8));
    // Each 5-byte row is the ID right-aligned after its leading space, and the table ends with
    // byte 0x1a.
    EXPECT_EQ("    1    2\x1a", dbf.substr(65));
}

TEST(ShapefileLayer, PointLayer) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    ShapefileLayerWriter layer(services);
    ASSERT_TRUE(layer.Open(LayerOutput{dir.path() + "/", "ndA", '0'}, shapeio::kShapePoint, kIdFields));
    ASSERT_TRUE(layer.AddPoint({0.5, -3}, IdRecord(1)));
    // shpContentLength counts content bytes only, 20 for one point, without the 8-byte record
    // header.
    EXPECT_EQ(20, layer.state().shpContentLength);
    ASSERT_TRUE(layer.Finish());
    std::string shp = ReadFile(dir / "ndA.shp");
    ASSERT_EQ(128u, shp.size());  // one record of 28 bytes: header 8, content 20 (10 words)
    // The file length field sits at byte 24: 128 bytes make 64 words.
    EXPECT_EQ(Hex("00 00 00 40"), shp.substr(24, 4));
    EXPECT_EQ(Hex("01 00 00 00"), shp.substr(32, 4));
    // The box of a layer holding a single point has that point as both its corners.
    EXPECT_EQ(H({kHalf, kMinusThree, kHalf, kMinusThree}), shp.substr(36, 32));
    EXPECT_EQ(H({"00 00 00 01 00 00 00 0a 01 00 00 00", kHalf, kMinusThree}), shp.substr(100));
    // The index entry gives offset 100 bytes as 50 words and length 20 bytes as 10 words.
    EXPECT_EQ(Hex("00 00 00 32 00 00 00 0a"), ReadFile(dir / "ndA.shx").substr(100));
}

TEST(ShapefileLayer, ExistingIndexReadBack) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    WriteTinyLayer(Output(dir, '0'), services);
    // The index is opened read-write, the way a continuing writer would open it.
    platform::FilePtr shx = platform::OpenFile(dir / "lkA.shx", "r+b");
    shapeio::ExistingShx existing;
    ASSERT_TRUE(shapeio::SHP_Read_Existing_Shx(shx.get(), dir / "lkA.shx", existing, services));
    // 116 bytes are 58 words.
    EXPECT_EQ(58, existing.lengthWords);
    // The count agrees with (116 - 100) / 8 = 2 index entries.
    EXPECT_EQ(2, existing.recordCount);
    EXPECT_EQ(-1, existing.box.xmin);
    EXPECT_EQ(-3, existing.box.ymin);
    EXPECT_EQ(3, existing.box.xmax);
    EXPECT_EQ(4, existing.box.ymax);
    EXPECT_EQ(0, std::ftell(shx.get()));  // back at the start
}

TEST(ShapefileLayer, ExistingIndexThatCannotBeRead) {
    testsupport::TempDir dir;
    const std::string said = "Could not read an existing shx file " + dir / "bad.shx";
    // Six bytes cannot hold the 100-byte header, so this file is refused for its length.
    const std::pair<std::string, std::string> cases[] = {
        {Hex("00 00 27 0a 00 00"), ": it is shorter than an index file's header"},
        {std::string(100, 'x'), ": it is no shapefile index"}};
    for (const auto& [contents, why] : cases) {
        testsupport::WriteFile(dir / "bad.shx", contents);
        platform::FilePtr shx = platform::OpenFile(dir / "bad.shx", "r+b");
        testsupport::FakeJobServices services;
        shapeio::ExistingShx existing;
        // A failed read both returns false and marks the job failed, with exactly one log line
        // that names the file and the reason.
        EXPECT_FALSE(shapeio::SHP_Read_Existing_Shx(shx.get(), dir / "bad.shx", existing, services));
        EXPECT_TRUE(services.failed);
        EXPECT_EQ(said + why + "\n", services.log);
    }
}

TEST(ShapefileLayer, MergedCountiesContinueTheLayer) {
    testsupport::TempDir dir;
    const LayerOutput output = Output(dir, '3');
    testsupport::FakeJobServices services;
    // First county: five lines.
    {
        ShapefileLayerWriter layer(services);
        ASSERT_TRUE(layer.Open(output, shapeio::kShapePolyLine, kIdFields));
        // Mode '3' with no files yet starts a new layer, so no records are counted.
        EXPECT_EQ(0, layer.existingRecordCount());
        for (int i = 0; i < 5; ++i) {
            // Each line moves one unit west, so the last one reaches -75.5, the xmin of the merged
            // box.
            const PointXY line[] = {{-71.0 - i, 42.0}, {-71.5 - i, 42.5}};
            ASSERT_TRUE(layer.AddArc(line, 2, IdRecord(i + 1)));
        }
        ASSERT_TRUE(layer.Finish());
    }
    // These copies are kept to show that continuing the layer leaves the first county's bytes as
    // they were. The index here is (100 + 5 × 8) / 2 = 70 words.
    const std::string shp1 = ReadFile(dir / "lkA.shp");
    const std::string shx1 = ReadFile(dir / "lkA.shx");
    const std::string dbf1 = ReadFile(dir / "lkA.dbf");
    EXPECT_EQ(Hex("00 00 00 46"), shx1.substr(24, 4));  // 70 words
    // Second county: three lines, one of them widening the box.
    {
        ShapefileLayerWriter layer(services);
        ASSERT_TRUE(layer.Open(output, shapeio::kShapePolyLine, kIdFields));
        // Reopening in mode '3' reads the first county's five records back from the existing
        // files.
        EXPECT_EQ(5, layer.existingRecordCount());
        for (int i = 0; i < 3; ++i) {
            // i = 2 puts a point at y 43, and i = 0 gives y 41. This county therefore widens ymin,
            // ymax and xmax but not xmin.
            const PointXY line[] = {{-70.0, 41.0 + i}, {-70.5, 41.5}};
            ASSERT_TRUE(layer.AddArc(line, 2, IdRecord(6 + i)));
        }
        ASSERT_TRUE(layer.Finish());
    }
    EXPECT_FALSE(services.failed);
    const std::string shp = ReadFile(dir / "lkA.shp");
    const std::string shx = ReadFile(dir / "lkA.shx");
    const std::string dbf = ReadFile(dir / "lkA.dbf");
    // 164 bytes are 100 for the header plus eight 8-byte entries.
    ASSERT_EQ(164u, shx.size());
    EXPECT_EQ(Hex("00 00 00 52"), shx.substr(24, 4));  // (100 + 8 × 8) / 2 = 82 words
    // Every record holds a two-point line: 8 header bytes plus 80 content bytes, 88 in all.
    ASSERT_EQ(100u + 8 * 88, shp.size());
    EXPECT_EQ(Hex("00 00 01 92"), shp.substr(24, 4));  // 804 bytes = 402 words
    // The first county's records and index entries are untouched.
    EXPECT_EQ(shp1.substr(100), shp.substr(100, shp1.size() - 100));
    EXPECT_EQ(shx1.substr(100), shx.substr(100, shx1.size() - 100));
    // Record numbers 6, 7, 8 and their offsets.
    for (int k = 0; k < 3; ++k) {
        // The second county's k-th record comes after the five first-county records of 88 bytes
        // each. For k = 0 it starts at 540, which is 270 words in its index entry.
        size_t offset = 100 + (5 + k) * 88;
        EXPECT_EQ(Hex("00 00 00 0" + std::to_string(6 + k) + " 00 00 00 28"), shp.substr(offset, 8));
        std::string entry;
        // The index entry stores the offset in words, then the length, 40 words.
        shapeio::PutInt32BE(entry, static_cast<int32_t>(offset / 2));
        shapeio::PutInt32BE(entry, 40);
        EXPECT_EQ(entry, shx.substr(100 + (5 + k) * 8, 8));
    }
    // The box is the union of both counties' lines.
    std::string box;
    for (double v : {-75.5, 41.0, -70.0, 43.0}) shapeio::PutDoubleLE(box, v);
    EXPECT_EQ(ToHex(box), ToHex(shp.substr(36, 32)));
    EXPECT_EQ(ToHex(box), ToHex(shx.substr(36, 32)));
    // The table counts eight rows, the first county's as they were.
    ASSERT_EQ(65u + 8 * 5 + 1, dbf.size());
    EXPECT_EQ(Hex("08 00 00 00"), dbf.substr(4, 4));
    // The span covers the field list from byte 32 to 65 and then the five 5-byte rows; only the
    // row count at byte 4 may change.
    EXPECT_EQ(dbf1.substr(32, 33 + 5 * 5), dbf.substr(32, 33 + 5 * 5));
    // Skipping the 65-byte header and the first county's 25 bytes of rows leaves the new rows and
    // the end byte.
    EXPECT_EQ("    6    7    8\x1a", dbf.substr(65 + 25));
}

TEST(ShapefileLayer, EmptyIndexFileStartsANewLayer) {
    testsupport::TempDir dir;
    // An empty index counts as no layer at all, so mode '3' writes a fresh one instead of failing
    // on the short header.
    testsupport::WriteFile(dir / "lkA.shx", "");
    testsupport::FakeJobServices services;
    WriteTinyLayer(Output(dir, '3'), services);
    EXPECT_EQ(116u, ReadFile(dir / "lkA.shx").size());
    // The first record is numbered 1, not continued from anything.
    EXPECT_EQ(Hex("00 00 00 01"), ReadFile(dir / "lkA.shp").substr(100, 4));
}

TEST(ShapefileLayerFailure, UnwritableFolder) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    ShapefileLayerWriter layer(services);
    LayerOutput output{dir.path() + "/missing/", "lkA", '0'};
    // The missing folder makes Open fail on the .shx, the first file it names in the log.
    EXPECT_FALSE(layer.Open(output, shapeio::kShapePolyLine, kIdFields));
    EXPECT_TRUE(services.failed);
    EXPECT_EQ("Could not open file " + output.Path(".shx") + " (no such file or directory)\n", services.log);
    // After a failed Open, further calls keep returning false.
    EXPECT_FALSE(layer.AddArc(kLine1, 2, IdRecord(1)));
    EXPECT_FALSE(layer.Finish());
}

TEST(ShapefileLayerFailure, MissingTableOfAContinuedLayer) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    WriteTinyLayer(Output(dir, '3'), services);
    const std::string shp = ReadFile(dir / "lkA.shp");
    // Only the table is removed, leaving .shp and .shx without their .dbf.
    ASSERT_EQ(0, std::remove((dir / "lkA.dbf").c_str()));
    ShapefileLayerWriter layer(services);
    EXPECT_FALSE(layer.Open(Output(dir, '3'), shapeio::kShapePolyLine, kIdFields));
    EXPECT_EQ("The merged shapefile " + dir / "lkA" + " is not whole: lkA.shp and lkA.shx are there without lkA.dbf; "
              "its files go together: remove all of them to make the layer anew\n",
              services.log);
    // The refusal touches nothing: the main file is unchanged and no table is created.
    EXPECT_EQ(shp, ReadFile(dir / "lkA.shp"));
    EXPECT_FALSE(testsupport::Exists(dir / "lkA.dbf"));
}

TEST(ShapefileLayerFailure, FilesThatDisagreeAreNotContinued) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices first;
    WriteTinyLayer(Output(dir, '3'), first);
    // A table with one row fewer than the index.
    {
        testsupport::FakeJobServices services;
        shapeio::DbfTableWriter table(services);
        // kCreate rewrites the table with a single row, while the index still lists two records.
        ASSERT_TRUE(table.Open(dir / "lkA.dbf", kIdFields, shapeio::DbfTableWriter::OpenMode::kCreate));
        ASSERT_TRUE(table.WriteRecord(IdRecord(1)));
        ASSERT_TRUE(table.Finish(true));
    }
    const std::string shp = ReadFile(dir / "lkA.shp"), shx = ReadFile(dir / "lkA.shx"), dbf = ReadFile(dir / "lkA.dbf");
    testsupport::FakeJobServices services;
    ShapefileLayerWriter layer(services);
    EXPECT_FALSE(layer.Open(Output(dir, '3'), shapeio::kShapePolyLine, kIdFields));
    EXPECT_TRUE(services.failed);
    // Open compares the table's row count with the index's record count and refuses before writing
    // anything.
    EXPECT_EQ("Could not append to file " + dir / "lkA.dbf" + " (its row count is not the index file's)\n", services.log);
    EXPECT_EQ(shp, ReadFile(dir / "lkA.shp"));
    EXPECT_EQ(shx, ReadFile(dir / "lkA.shx"));
    EXPECT_EQ(dbf, ReadFile(dir / "lkA.dbf"));
}

TEST(ShapefileLayerFailure, FailedNewLayerLeavesNoFiles) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    {
        ShapefileLayerWriter layer(services);
        ASSERT_TRUE(layer.Open(Output(dir, '0'), shapeio::kShapePolyLine, kIdFields));
        ASSERT_TRUE(layer.AddArc(kLine1, 2, IdRecord(1)));
        // Text not built by DbfRecord is not a row, so AddArc fails.
        EXPECT_FALSE(layer.AddArc(kLine2, 3, "bad record"));
        // Once a call has failed, Finish fails too, and the new layer's three files are removed.
        EXPECT_FALSE(layer.Finish());
    }
    EXPECT_TRUE(services.failed);
    for (const char* name : {"lkA.shp", "lkA.shx", "lkA.dbf"}) EXPECT_FALSE(testsupport::Exists(dir / name)) << name;
}

TEST(ShapefileLayerFailure, WriterDroppedBeforeFinishLeavesNoFiles) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices services;
    {
        ShapefileLayerWriter layer(services);
        ASSERT_TRUE(layer.Open(Output(dir, '0'), shapeio::kShapePolyLine, kIdFields));
        ASSERT_TRUE(layer.AddArc(kLine1, 2, IdRecord(1)));
    }
    // Dropping an unfinished writer of a new layer also removes all three files.
    for (const char* name : {"lkA.shp", "lkA.shx", "lkA.dbf"}) EXPECT_FALSE(testsupport::Exists(dir / name)) << name;
}

TEST(ShapefileLayerFailure, FullDiskKeepsTheEarlierCounties) {
    testsupport::TempDir dir;
    testsupport::FakeJobServices first;
    WriteTinyLayer(Output(dir, '3'), first);
    const std::string shp = ReadFile(dir / "lkA.shp"), shx = ReadFile(dir / "lkA.shx"), dbf = ReadFile(dir / "lkA.dbf");
    testsupport::FakeJobServices services;
    {
        ShapefileLayerWriter layer(services);
        ASSERT_TRUE(layer.Open(Output(dir, '3'), shapeio::kShapePolyLine, kIdFields));
        // The limit applies only inside this scope, after Open. The main file starts at 292 bytes
        // and grows by 104 per line, so it is the file that passes 1000, which the log line naming
        // lkA.shp bears out.
        testsupport::FileSizeLimit limit(1000);
        bool ok = true;
        // The loop stops at the first failed AddArc; the 100 only bounds it.
        for (int i = 0; i < 100 && ok; ++i) ok = layer.AddArc(kLine2, 3, IdRecord(i));
        EXPECT_FALSE(ok);
    }
    EXPECT_TRUE(services.failed);
    EXPECT_NE(std::string::npos, services.log.find("Error: numWritten in record header is = ")) << services.log;
    const std::string named = "\nCould not write to file " + (dir / "lkA.shp") + " (file too large)";
    EXPECT_NE(std::string::npos, services.log.find(named)) << services.log;
    // In mode '3', a failed continuation puts all three files back byte for byte.
    EXPECT_EQ(shp, ReadFile(dir / "lkA.shp"));
    EXPECT_EQ(shx, ReadFile(dir / "lkA.shx"));
    EXPECT_EQ(dbf, ReadFile(dir / "lkA.dbf"));
}

// An index file that cannot be closed or take its name is the file its line
// names, not the .shp, in every organisation and both libraries (whose first
// layer is ndB); a merged one is continued, and closed by its writer.
TEST(ShapefileLayerFailure, TheIndexFileThatFailedIsNamed) {
    using namespace testsupport;
    // Each case gives the library (old or current), the organisation, the call made to fail, and
    // the tail of the .shx path expected in the message.
    const auto close = FailingCall::Call::kClose, rename = FailingCall::Call::kRename;
    const struct {
        bool old;
        char organisation;
        FailingCall::Call call;
        const char* shx;
    } cases[] = {{false, '0', close, "/TGR25903/TGR25903lkB.shx"}, {false, '1', rename, "/tigershapes/TGR25903lkB.shx"},
                 {false, '2', close, "/rails/TGR25903lkB.shx"},    {false, '3', close, "/rails/lkB.shx"},
                 {true, '0', rename, "/TGR25903/TGR25903ndB.shx"}, {true, '1', close, "/tigershapes/TGR25903ndB.shx"},
                 {true, '2', rename, "/rails/TGR25903ndB.shx"},    {true, '3', close, "/rails/ndB.shx"}};
    for (const auto& c : cases) {
        TempDir dir;
        const std::string out = dir / "out";
        ASSERT_TRUE(platform::MakeDirectory(dir / "in") && platform::MakeDirectory(out));
        // The old library's counties use edition '6', the current one's 'c'.
        const auto [first, second] = WriteTwoCounties(dir / "in", c.old ? '6' : 'c');
        auto convert = [&](const std::string& county) {
            return c.old ? ConvertOldCounty(county, out, OldOptions('6', c.organisation, {1}))
                         : ConvertCounty(county, out, Options('c', c.organisation, {1}));
        };
        // Organisation '3' needs the first county merged already, so that the failing second
        // county continues the layer.
        if (c.organisation == '3') {
            ASSERT_EQ(convert(first), 0);
        }
        // Inside the lambda, the chosen call fails with EIO on files whose names end in "B.shx".
        // The lambda returns the conversion's result followed by the county log.
        const std::string log = WithFailingCall({c.call, "B.shx", EIO}, [&] {
            const int failed = convert(second);
            return std::to_string(failed) + "\n" + LogOf(out, "TGR25903");
        });
        // At least one call must actually have met the failure, or the checks below would prove
        // nothing.
        EXPECT_GE(FailedCallsOfLastChild(), 1) << c.shx;
        // The conversion returned 1, failure, before anything else in the log.
        EXPECT_EQ(log.substr(0, 2), "1\n") << c.shx;
        EXPECT_HAS(log, "\nCould not write to file " + out + c.shx + " (input/output error)\n");
    }
}
