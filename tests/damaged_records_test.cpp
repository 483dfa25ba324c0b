// Damaged record files read by the readers of both libraries: lines ended
// by lone carriage returns, records run together, records of another type,
// letters in numbers, points out of range, on the equator or the prime
// meridian, blank line ends, NUL bytes and repeated shape rows. Each is read
// right or stops the county with a line naming the record. A record file
// that is there but cannot be opened stops its county.
#include "conv1/job_state.h"
#include "conv1/record_store.h"
#include "conv1/shape_points.h"
#include "conv1/stages.h"
#include "conv2/job_state.h"
#include "conv2/record_store.h"
#include "conv2/shape_points.h"
#include "conv2/stages.h"
#include "support/conv1_record_job.h"
#include "support/county_files.h"
#include "support/failing_call.h"
#include "support/fault_job.h"
#include "support/line_records.h"
#include "support/record_job.h"
#include "support/temp_dir.h"
#include "support/text_checks.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// A record of `type` and `length` columns, blank but for its type.
RecordLine Record(char type, int length) { return RecordLine(length).Put(1, std::string(1, type)); }

struct ReaderCase {
    const char* what;
    bool older;  // read by the 1994-2000 library
    void (*read)();
    const int* count;
    const char* file;
    std::string text;
    int rows;         // rows of a sound file; -1 when the county stops
    std::string log;  // what the reader logs
};

TEST(DamagedRecords, EachReaderTakesSoundLinesAndStopsAtDamagedOnes) {
    const std::string typeA = Record('A', 210);
    const std::string typeZ = Record('Z', 26).PutRight(15, "17");
    const RecordLine type1 = Type1Line("17", "A41", {-71000000, 42000000}, {-71000100, 42000100});
    const std::string nul("AB\0CD", 5);
    const ReaderCase cases[] = {
        {"lone CR line ends", false, vornak2::ReadTypeARecords, &vornak2::gTypeACount, "county.rta",
         typeA + "\r" + typeA + "\r" + typeA + "\r", 3, ""},
        {"lone CR, older", true, vornak::ReadTypeZRecords, &vornak::gTypeZCount, "county.rtz",
         typeZ + "\r" + typeZ + "\r\n" + typeZ, 3, ""},
        {"blanks after the record", false, vornak2::ReadTypeZRecords, &vornak2::gTypeZCount, "county.rtz",
         typeZ + "     \r\n", 1, ""},
        {"two records run together", false, vornak2::ReadTypeZRecords, &vornak2::gTypeZCount, "county.rtz",
         RecordFile({typeZ, typeZ + typeZ}), -1,
         "ERROR in type Z record 2: 52 characters, more than the 26 of its record type\n"},
        {"a type 1 line in a type Z file", false, vornak2::ReadTypeZRecords, &vornak2::gTypeZCount, "county.rtz",
         RecordFile({typeZ, Type1Line("17", "A41", {-71000000, 42000000}, {-71000100, 42000100})}), -1,
         "ERROR in type Z record 2: the record type in column 1 is '1'\n"},
        {"a letter in a TLID", false, vornak2::ReadType2Records, &vornak2::gType2Count, "county.rt2",
         RecordFile({Type2Line("123A5", 1, {{-71000000, 42000000}})}), -1,
         "ERROR in type 2 record 1: the field in columns 6-15 is not a number\n"},
        {"a letter in a POLYID, older", true, vornak::ReadType8Records, &vornak::gType8Count, "county.rt8",
         RecordFile({Record('8', 36).PutRight(25, "12O4")}), -1,
         "ERROR in type 8 record 1: the field in columns 16-25 is not a number\n"},
        {"an internal point out of range", false, vornak2::ReadTypePRecords, &vornak2::gTypePCount, "county.rtp",
         RecordFile({Record('P', 45).Put(26, "+999999999").Put(36, "+42000000")}), -1,
         "ERROR in type P record 1: the longitude in columns 26-35 is out of range (999999999)\n"},
        {"a landmark point that is no number, older", true, vornak::ReadType7Records, &vornak::gType7Count,
         "county.rt7", RecordFile({Record('7', 74).Put(65, "+42.00000")}), -1,
         "ERROR in type 7 record 1: the coordinate in columns 65-73 is not a number\n"},
        {"a blank line end", false, vornak2::ReadType1Records, &vornak2::gType1Count, "county.rt1",
         RecordFile({type1, RecordLine(type1).Put(220, std::string(9, ' '))}), -1,
         "Second Edition TIGER 2004\nERROR in type 1 record 2: the coordinate in columns 220-228 is blank\n"},
        {"a blank line end, older", true, vornak::ReadType1Records, &vornak::gType1Count, "county.rt1",
         RecordFile({type1, RecordLine(type1).Put(191, std::string(10, ' '))}), -1,
         "ERROR in type 1 record 2: the coordinate in columns 191-200 is blank\n"},
        // No county lies on the equator or the prime meridian.
        {"a line end on the equator", false, vornak2::ReadType1Records, &vornak2::gType1Count, "county.rt1",
         RecordFile({type1, RecordLine(type1).Put(201, "+00000000")}), -1,
         "Second Edition TIGER 2004\nERROR in type 1 record 2: the latitude in columns 201-209 is zero\n"},
        {"a line end on the equator, older", true, vornak::ReadType1Records, &vornak::gType1Count, "county.rt1",
         RecordFile({RecordLine(type1).Put(220, "-00000000")}), -1,
         "ERROR in type 1 record 1: the latitude in columns 220-228 is zero\n"},
        {"a line end on the prime meridian", false, vornak2::ReadType1Records, &vornak2::gType1Count, "county.rt1",
         RecordFile({type1, RecordLine(type1).Put(210, "+000000000")}), -1,
         "Second Edition TIGER 2004\nERROR in type 1 record 2: the longitude in columns 210-219 is zero\n"},
        {"a line end on the prime meridian, older", true, vornak::ReadType1Records, &vornak::gType1Count,
         "county.rt1", RecordFile({RecordLine(type1).Put(191, "+000000000")}), -1,
         "ERROR in type 1 record 1: the longitude in columns 191-200 is zero\n"},
        // A digit field reads what is no digit as 0.
        {"a sign in an address flag", false, vornak2::ReadType1Records, &vornak2::gType1Count, "county.rt1",
         RecordFile({RecordLine(type1).Put(103, "-")}), 1, "Second Edition TIGER 2004\n"},
        {"a sign in an address flag, older", true, vornak::ReadType6Records, &vornak::gType6Count, "county.rt6",
         RecordFile({Record('6', 76).Put(63, "-")}), 1, ""},
        {"a blank shape point slot, older", true, vornak::ReadType2Records, &vornak::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{-71000000, 42000000}}).Put(38, std::string(19, ' '))}), 1, ""},
        // A point blank in one half only would be a vertex on the equator
        // or end its row early; a longitude of zero ends the row, its
        // latitude unread.
        {"a shape point without its latitude", false, vornak2::ReadType2Records, &vornak2::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{-71000000, 42000000}}).Put(29, std::string(9, ' '))}), -1,
         "ERROR in type 2 record 1: the latitude in columns 29-37 is blank, its longitude in columns 19-28 is not\n"},
        {"a shape point without its longitude", false, vornak2::ReadType2Records, &vornak2::gType2Count,
         "county.rt2", RecordFile({Type2Line("17", 1, {{-71000000, 42000000}, {-71000001, 42000001}}).Put(38, std::string(10, ' '))}), -1,
         "ERROR in type 2 record 1: the longitude in columns 38-47 is blank, its latitude in columns 48-56 is not\n"},
        {"a shape point without its latitude, older", true, vornak::ReadType2Records, &vornak::gType2Count,
         "county.rt2", RecordFile({Type2Line("17", 1, {{-71000000, 42000000}}), Type2Line("17", 2, {{-71000000, 42000000}}).Put(29, std::string(9, ' '))}), -1,
         "ERROR in type 2 record 2: the latitude in columns 29-37 is blank, its longitude in columns 19-28 is not\n"},
        {"a shape point without its longitude, older", true, vornak::ReadType2Records, &vornak::gType2Count,
         "county.rt2", RecordFile({Type2Line("17", 1, {{-71000000, 42000000}}).Put(19, std::string(10, ' '))}), -1,
         "ERROR in type 2 record 1: the longitude in columns 19-28 is blank, its latitude in columns 29-37 is not\n"},
        {"a shape point on the equator", false, vornak2::ReadType2Records, &vornak2::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{-71000000, 42000000}, {-71497000, 0}})}), -1,
         "ERROR in type 2 record 1: the latitude in columns 48-56 is zero, its longitude in columns 38-47 is not\n"},
        {"a shape point on the equator, older", true, vornak::ReadType2Records, &vornak::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{-71497000, 0}})}), -1,
         "ERROR in type 2 record 1: the latitude in columns 29-37 is zero, its longitude in columns 19-28 is not\n"},
        {"a zero longitude ends the row", false, vornak2::ReadType2Records, &vornak2::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{-71000000, 42000000}}).Put(38, "+000000000").Put(48, "+42000000").Put(76, "    -00000     +000")}), 1, ""},
        // Points after the slot that ends the row would be lost.
        {"points after a blank slot", false, vornak2::ReadType2Records, &vornak2::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{-71000000, 42000000}, {1, 1}, {-71000002, 42000002}, {-71000003, 42000003}})
                         .Put(38, std::string(19, ' '))}), -1,
         "ERROR in type 2 record 1: the shape point in columns 57-75 follows the slot in columns 38-56 that ends its row\n"},
        {"a point after a zero longitude, older", true, vornak::ReadType2Records, &vornak::gType2Count, "county.rt2",
         RecordFile({Type2Line("17", 1, {{0, 42000000}}).Put(48, "+00000001")}), -1,
         "ERROR in type 2 record 1: the shape point in columns 38-56 follows the slot in columns 19-37 that ends its row\n"},
        {"a NUL in a name", false, vornak2::ReadTypeCRecords, &vornak2::gTypeCCount, "county.rtc",
         RecordFile({Record('C', 122).Put(63, nul)}), -1, "ERROR in type C record 1: a NUL byte in column 65\n"},
        {"a NUL in a name, older", true, vornak::ReadTypeCRecords, &vornak::gTypeCCount, "county.rtc",
         RecordFile({Record('C', 112), Record('C', 112).Put(53, nul)}), -1,
         "ERROR in type C record 2: a NUL byte in column 55\n"},
        {"a name cut short, older", true, vornak::ReadTypeCRecords, &vornak::gTypeCCount, "county.rtc",
         RecordFile({Record('C', 80).Put(53, "Suffolk")}), -1,
         "ERROR in type C record 1: 80 characters, fewer than the 112 its fields need\n"},
        // A file cut inside its last record, in columns no field reads: the
        // rest of the file is lost. Whole without its line end, it reads.
        {"a cut in unread columns", false, vornak2::ReadTypeARecords, &vornak2::gTypeACount, "county.rta",
         typeA + "\r\n" + typeA.substr(0, 190), -1,
         "ERROR in type A record 2: the file ends inside the record (190 of 210 characters)\n"},
        {"a cut in unread columns, older", true, vornak::ReadType9Records, &vornak::gType9Count, "county.rt9",
         Record('9', 87), -1, "ERROR in type 9 record 1: the file ends inside the record (87 of 88 characters)\n"},
        {"a whole last record without its line end", false, vornak2::ReadTypeARecords, &vornak2::gTypeACount,
         "county.rta", typeA + "\r\n" + typeA, 2, ""},
    };
    TempDir dir;
    RecordJob job(dir.path(), 106, true);
    TempDir olderDir;
    Conv1RecordJob olderJob(olderDir.path(), 101);
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        int& status = c.older ? vornak::gConversionStatus : vornak2::gConversionStatus;
        status = 0;
        const size_t before = (c.older ? olderJob.Log() : job.Log()).size();
        if (c.older) olderJob.OpenText(c.text, c.file);
        else job.OpenText(c.text, c.file);
        c.read();
        EXPECT_EQ(status, c.rows < 0 ? -1 : 0);
        if (c.rows >= 0) {
            EXPECT_EQ(*c.count, c.rows);
        }
        EXPECT_EQ((c.older ? olderJob.Log() : job.Log()).substr(before), c.log);
    }
}

// A type 2 row given twice: the line keeps its points once in both
// libraries; given twice with other points, the county stops.
template <typename Job>
void ExpectRepeatedShapeRows(const Job& job, void (*read)(), const int& count, int& status,
                             void (*append)(const char*, int), int& pointCount) {
    const std::string first = Type2Line("17", 1, {{-71000001, 42000001}, {-71000002, 42000002}});
    const std::string second = Type2Line("17", 2, {{-71000003, 42000003}, {-71000004, 42000004}});
    job.OpenText(RecordFile({first, second, second, second}), "county.rt2");
    read();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 2);
    pointCount = 0;
    append("        17", 0);
    EXPECT_EQ(pointCount, 4);

    const size_t before = job.Log().size();
    job.OpenText(RecordFile({first, second, Type2Line("17", 2, {{-71000003, 42000003}})}), "county.rt2");
    read();
    EXPECT_EQ(status, -1);
    EXPECT_EQ(job.Log().substr(before), "ERROR in type 2 records: TLID 17 RTSQ 2 is given twice with different points\n");
    status = 0;
}

TEST(DamagedRecords, RepeatedShapeRowsCountOnceInBothLibraries) {
    TempDir dir, olderDir;
    RecordJob job(dir.path());
    Conv1RecordJob olderJob(olderDir.path());
    ExpectRepeatedShapeRows(job, vornak2::ReadType2Records, vornak2::gType2Count, vornak2::gConversionStatus,
                            vornak2::AppendShapePoints, tigercore::gShapePointCount);
    ExpectRepeatedShapeRows(olderJob, vornak::ReadType2Records, vornak::gType2Count, vornak::gConversionStatus,
                            vornak::AppendShapePoints, tigercore::gShapePointCount);
}

using Convert = int (*)(const std::string&, const std::string&, const std::string&, int, int);
struct Library {
    char edition;
    Convert convert;
    std::string options;  // railroads and a polygon layer, merged
    char polygonFile;     // a record file of the polygon layers, that a county may lack
};
const Library kLibraries[] = {{'c', ConvertCounty, Options('c', '3', {1, 9}), 'C'},
                              {'6', ConvertOldCounty, OldOptions('6', '3', {1, 9}), '3'}};

// An optional record file there that cannot be opened (read as nobody,
// mode 0) is not taken for one that is not there: the county fails, naming
// the file and why (and not the edition, which every county of the older
// library with a type 3 file has), and the merged layers stay as they were;
// readable again, the county converts as if nothing had happened. Both
// libraries.
TEST(DamagedRecords, ARecordFileThatCannotBeOpenedStopsItsCounty) {
    for (const Library& lib : kLibraries) {
        SCOPED_TRACE(lib.edition);
        TempDir dir;
        const auto [first, second] = WriteTwoCounties(dir.path(), lib.edition);
        const std::string ref = dir / "ref", out = dir / "out";
        const std::string names = second.substr(0, second.size() - 1) + lib.polygonFile;
        ASSERT_TRUE(platform::MakeDirectory(ref) && platform::MakeDirectory(out));
        ASSERT_EQ(lib.convert(first, ref, lib.options, 1, 2) + lib.convert(second, ref, lib.options, 2, 2), 0);
        ASSERT_EQ(::chmod(out.c_str(), 0777) | ::chmod(dir.path().c_str(), 0755) | ::chmod(names.c_str(), 0), 0);
        EXPECT_TRUE(HoldsAsNobody([&] {
            if (lib.convert(first, out, lib.options, 1, 2) != 0) return false;
            const std::map<std::string, std::string> before = Tree(out);
            if (lib.convert(second, out, lib.options, 2, 2) != 1) return false;
            const std::string log = ReadFile(out + "/TGR25903.log");
            return Tree(out) == before && log.find("Could not read " + names + " (permission denied)") != std::string::npos &&
                   log.find("Edition chosen") == std::string::npos;
        }));
        ASSERT_EQ(::chmod(names.c_str(), 0644), 0);
        EXPECT_EQ(lib.convert(second, out, lib.options, 2, 2), 0);
        EXPECT_TRUE(Tree(out) == Tree(ref));
    }
}

// A name of the county's files that is there but is no regular file (a
// folder, a FIFO, a socket, a link to nothing) stops the county, naming it
// and what it is: only a name that is not there is done without, and a
// FIFO is never waited on. A link to the file reads it. A .met that is no
// file stops the county before anything is written. A record file under two
// names that differ only in case is read under neither. A folder of the
// county that cannot be listed or searched (read as nobody) stops it too,
// naming the folder. Both libraries, organised by county.
TEST(DamagedRecords, ANameThatIsNoRecordFileStopsItsCounty) {
    for (const Library& lib : kLibraries) {
        SCOPED_TRACE(lib.edition);
        TempDir dir;
        const std::string input = WriteTwoCounties(dir.path(), lib.edition).first, out = dir / "out";
        std::string options = lib.options;
        options[lib.edition == 'c' ? 79 : 50] = '0';
        const std::string file = input.substr(0, input.size() - 1) + lib.polygonFile, kept = dir / "kept";
        const std::string met = dir / "TGR25901.met";
        const std::string twin = dir / platform::ToLower(file.substr(dir.path().size() + 1));
        ASSERT_EQ(::rename(file.c_str(), kept.c_str()), 0);
        const auto socketAt = [&] {
            sockaddr_un address{AF_UNIX, {}};
            file.copy(address.sun_path, sizeof address.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            return ::close(fd) | bound;
        };
        const auto linked = [&](const std::string& at) { return ::symlink(kept.c_str(), at.c_str()); };
        const struct {
            const char* what;  // what stands at `at` ("": a link to the file)
            std::function<int()> make;
            std::string at;
        } names[] = {{"a folder", [&] { return ::mkdir(file.c_str(), 0755); }, file},
                     {"a FIFO", [&] { return ::mkfifo(file.c_str(), 0644); }, file},
                     {"a socket", socketAt, file},
                     {"a link to nothing", [&] { return ::symlink("nothing", file.c_str()); }, file},
                     {"", [&] { return linked(file); }, file},
                     {"a folder", [&] { return linked(file) | ::mkdir(met.c_str(), 0755); }, met},
                     {"a second name", [&] { return linked(twin) | ::close(::creat(file.c_str(), 0644)); }, twin}};
        for (const auto& name : names) {
            SCOPED_TRACE(name.what + name.at);
            ASSERT_EQ(name.make(), 0);
            ASSERT_TRUE(platform::MakeDirectory(out));
            EXPECT_EQ(lib.convert(input, out, options, 1, 1), *name.what ? 1 : 0);
            const std::string said =
                name.at == twin ? "Could not tell which of " + file + " and " + twin + " to read: a file of the county"
                                : "Could not read " + name.at + " (" + name.what + ", not a " +
                                      (name.at == met ? "text" : "record") + " file): a file of the county";
            if (*name.what) {
                EXPECT_HAS(LogOf(out, "TGR25901"), said);
            }
            // The .met is read before the county starts.
            if (name.at == met) {
                EXPECT_EQ(platform::ListDirectory(out), std::vector<std::string>{"TGR25901.log"});
            }
            std::filesystem::remove_all(out);
            ASSERT_EQ(::remove(file.c_str()), 0);
            std::filesystem::remove(name.at);
        }
        ASSERT_EQ(::rename(kept.c_str(), file.c_str()), 0);
        TempDir elsewhere;
        const std::string away = elsewhere / "out";
        for (const auto& [mode, said] : {std::pair<mode_t, std::string>{0333, "Could not list the folder "},
                                         {0700, "Could not search the folder "}}) {
            ASSERT_EQ(::chmod(dir.path().c_str(), mode) | ::chmod(elsewhere.path().c_str(), 0777), 0);
            EXPECT_TRUE(HoldsAsNobody([&, said = said] {
                return platform::MakeDirectory(away) && lib.convert(input, away, options, 1, 1) == 1 &&
                       LogOf(away, "TGR25901").find(said + dir.path() + "/ (permission denied) to find TGR25901.met") !=
                           std::string::npos;
            })) << said;
            std::filesystem::remove_all(away);
        }
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    }
}

// An archive that cannot be read (no zip archive; unreadable, as nobody)
// fails its county with why, and organised by county leaves nothing but its
// log: no county folder, no unpacking folder.
TEST(DamagedRecords, AnArchiveThatCannotBeReadLeavesOnlyItsLog) {
    TempDir dir;
    const std::string archive = dir / "TGR25901.zip", out = dir / "out";
    auto failsWith = [&](const std::string& reason) {
        return platform::MakeDirectory(out) && ConvertCounty(archive, out, Options('c', '0', {9})) == 1 &&
               LogOf(out, "TGR25901").find("could not read the archive " + archive + reason + "\n") !=
                   std::string::npos &&
               platform::ListDirectory(out) == std::vector<std::string>{"TGR25901.log"};
    };
    WriteFile(archive, "no zip archive");
    EXPECT_TRUE(failsWith(" (not a zip archive)"));
    std::filesystem::remove_all(out);
    MakeZip(archive, {{"TGR25901.RT1", ""}});
    ASSERT_EQ(::chmod(archive.c_str(), 0) | ::chmod(dir.path().c_str(), 0777), 0);
    EXPECT_TRUE(HoldsAsNobody([&] { return failsWith(" (permission denied)"); }));
}

// The files of `folder` whose names start with `prefix`, as archive members.
std::vector<ZipMember> MembersOf(const std::string& folder, const std::string& prefix) {
    std::vector<ZipMember> members;
    for (const std::string& name : platform::ListDirectory(folder))
        if (name.rfind(prefix, 0) == 0) members.push_back({name, ReadFile(folder + "/" + name)});
    return members;
}

// A county that fails on its archive or its type 1 file, before anything of
// it is written, leaves nothing but its log, organised by county: a folder
// in the archive where a record file goes (once taken for a file not there:
// the county converted short), an archive without the county, an empty type
// 1 file and one that is a folder. Both libraries.
TEST(DamagedRecords, ACountyThatFailsOnItsTypeOneFileLeavesOnlyItsLog) {
    for (const Library& lib : kLibraries) {
        TempDir dir;
        const std::string type1 = WriteTwoCounties(dir.path(), lib.edition).first, out = dir / "out";
        const std::string archive = dir / "TGR25901.zip", folder = lib.edition == 'c' ? "TGR25901.RTC" : "TGR25901.RTA";
        std::string options = lib.options;
        options[lib.edition == 'c' ? 79 : 50] = '0';
        std::vector<ZipMember> members = MembersOf(dir.path(), "TGR25901.");
        for (ZipMember& member : members)
            if (member.name == folder) member = {folder + "/", ""};
        const struct { std::string input; std::function<void()> make; std::string line; } cases[] = {
            {archive, [&] { MakeZip(archive, members); },
             "archive " + archive + " refused: its entry " + folder + "/ is a folder, not a file of the county\n"},
            {archive, [&] { MakeZip(archive, {{"readme.txt", "no county"}}); },
             "Could not open file " + out + "/unzipped/TGR25901.rt1. Program will terminate\n"},
            {type1, [&] { WriteFile(type1, ""); }, ""},
            {type1, [&] { ::mkdir(type1.c_str(), 0755); },
             "Could not open file " + type1 + " (a folder, not a record file). Program will terminate\n"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.line);
            c.make();
            ASSERT_TRUE(platform::MakeDirectory(out));
            EXPECT_EQ(lib.convert(c.input, out, options, 1, 1), 1);
            EXPECT_HAS(LogOf(out, "TGR25901"), c.line);
            EXPECT_EQ(platform::ListDirectory(out), std::vector<std::string>{"TGR25901.log"});
            std::filesystem::remove_all(out);
            std::filesystem::remove_all(type1);
        }
    }
}

// A file that cannot be unpacked (a write or a rename that fails, too many
// open files) or an unpacking folder that cannot be made is named with why,
// the county failed leaving only its log; so is an unpacked file that
// cannot be removed after its county, which stands.
TEST(DamagedRecords, AnArchiveThatCannotBeUnpackedSaysWhy) {
    TempDir dir;
    WriteTwoCounties(dir.path());
    const std::string archive = dir / "TGR25901.zip", out = dir / "out", rt2 = out + "/unzipped/TGR25901.RT2";
    MakeZip(archive, MembersOf(dir.path(), "TGR25901."));
    using Call = FailingCall::Call;
    const struct { FailingCall fault; std::string outcome, line; } cases[] = {  // outcome: the result, what is left
        {{Call::kWrite, rt2, ENOSPC}, "1 log", "cannot write " + rt2 + " (no space left on device)"},
        {{Call::kRename, rt2, EIO}, "1 log", "cannot write " + rt2 + " (input/output error)"},
        {{Call::kOpen, rt2, EMFILE}, "1 log", "cannot write " + rt2 + " (too many open files)"},
        {{Call::kMakeFolder, "/unzipped", EACCES}, "1 log",
         "Could not make the folder " + out + "/unzipped/ (permission denied)"},
        {{Call::kRemove, rt2, EIO}, "0 more",
         "Could not remove " + rt2 + " (input/output error), unpacked from " + archive + ": it is left there"}};
    for (const auto& c : cases) {
        const std::string said = WithFailingCall(c.fault, [&] {
            platform::MakeDirectory(out);
            const int result = ConvertCounty(archive, out, Options('c', '0', {9}));
            const bool onlyLog = platform::ListDirectory(out) == std::vector<std::string>{"TGR25901.log"};
            return std::to_string(result) + (onlyLog ? " log\n" : " more\n") + LogOf(out, "TGR25901");
        });
        EXPECT_EQ(said.rfind(c.outcome + "\n", 0), 0u) << said;
        EXPECT_HAS(said, c.line);
        std::filesystem::remove_all(out);
    }
}

}  // namespace
