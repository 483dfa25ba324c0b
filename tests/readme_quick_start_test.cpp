// The README's worked example runs as written: the code of its section
// "Try it on a county archive", on the real county archive where it is
// there, else on a generated county zipped under the same names, gives the
// files the section names, in the output folder or the county's folder in it.
#include "county_writer.h"
#include "platform/files.h"
#include "support/commands.h"
#include "support/real_county.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace testsupport;

namespace {

constexpr char kSection[] = "## Try it on a county archive";

// The section of the README, up to the next heading of its level.
std::string QuickStart() {
    const std::string readme = ReadFile(std::string(PELLARD_SOURCE_DIR) + "/README.md");
    const size_t start = readme.find(std::string("\n") + kSection + "\n");
    if (start == std::string::npos) return "";
    const size_t end = readme.find("\n## ", start + 1);
    return readme.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// Its code blocks (lines indented by four spaces after a blank line), one
// script, the lines that set `archive` and `out` given these.
std::string Script(const std::string& section, const std::string& archive, const std::string& out) {
    std::istringstream lines(section);
    std::string script, line;
    bool blank = true, code = false;
    while (std::getline(lines, line)) {
        code = line.compare(0, 4, "    ") == 0 && (blank || code);
        blank = line.find_first_not_of(' ') == std::string::npos;
        if (!code) continue;
        line.erase(0, 4);
        if (line.compare(0, 8, "archive=") == 0) line = "archive='" + archive + "'";
        if (line.compare(0, 4, "out=") == 0) line = "out='" + out + "'";
        script += line + "\n";
    }
    return script;
}

}  // namespace

TEST(ReadmeQuickStart, ItsCommandsGiveTheFilesItNames) {
    if (!HaveOgrinfo()) GTEST_SKIP() << kNoOgrinfo;
    const std::string section = QuickStart();
    ASSERT_FALSE(section.empty()) << "README.md has no section \"" << kSection << "\"";
    TempDir dir;
    std::string archive = RealCountyArchive();
    // What a generated county has none of: alternate names, hydrography.
    std::set<std::string> notMade;
    if (archive.empty()) {
        notMade = {"tgr25025alt.dbf", "tgr25025lkH.shp"};
        // Suffolk's names and title, on a generated county.
        std::cout << kNoRealCounty << ": a generated county stands in for it\n";
        countygen::CountySpec spec;
        spec.county = "025";
        spec.metTitle = "TIGER/Line Files, 2005 Second Edition, Massachusetts, Suffolk County";
        const std::string in = dir / "in";
        ASSERT_TRUE(platform::MakeDirectory(in));
        countygen::WriteCounty(spec, in);
        std::vector<ZipMember> members;
        for (const std::string& name : platform::ListDirectory(in)) members.push_back({name, ReadFile(in + "/" + name)});
        archive = dir / "tgr25025.zip";
        MakeZip(archive, members);
    }
    // Run from a folder whose build/ is this build, as from the project's root.
    const std::string root = dir / "root", out = dir / "out";
    ASSERT_TRUE(platform::MakeDirectory(root));
    ASSERT_EQ(::symlink(PELLARD_BINARY_DIR, (root + "/build").c_str()), 0);
    const std::string script = Script(section, archive, out);
    ASSERT_NE(script.find("archive='"), std::string::npos) << script;
    ASSERT_NE(script.find("out='"), std::string::npos) << script;
    WriteFile(dir / "quick-start.sh", "set -e\n" + script);
    const std::string said = CommandOutput("cd '" + root + "' && bash '" + (dir / "quick-start.sh") + "' && echo ran");
    ASSERT_NE(said.find("ran\n"), std::string::npos) << script << said;
    // The edition as the archive tells it.
    EXPECT_NE(said.find("Title: TIGER/Line Files, 2005 Second Edition, Massachusetts, Suffolk County"),
              std::string::npos)
        << said;
    // Every file the section names is there.
    const std::regex named("`([A-Za-z0-9_]+\\.(shp|shx|dbf|kml|log|met))`");
    std::set<std::string> files;
    for (std::sregex_iterator at(section.begin(), section.end(), named), end; at != end; ++at) files.insert((*at)[1]);
    EXPECT_GE(files.size(), 3u);
    for (const std::string& file : files) {
        if (notMade.count(file)) continue;
        bool there = Exists(out + "/" + file);
        for (const std::string& folder : platform::ListDirectory(out)) there = there || Exists(out + "/" + folder + "/" + file);
        EXPECT_TRUE(there) << file;
    }
}
