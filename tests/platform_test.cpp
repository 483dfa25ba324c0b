// The platform layer: name masks, files found whatever their case, the zip
// control over libzip, and console dialogs driven by commands.
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/zip_control.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The masks here show that '*' spans any run of characters, dots included, and '?' stands for
// exactly one character. Case is ignored on both sides, and the mask must cover the whole name:
// "rt12" fails "*.rt?" and "x.met.txt" fails "*.met".
TEST(MaskTest, WildcardsMatchWithoutRegardToCase) {
    EXPECT_TRUE(platform::MatchesMask("TGR25025.RT1", "*.rt?"));
    EXPECT_TRUE(platform::MatchesMask("tgr25025.rta", "*.RT?"));
    EXPECT_FALSE(platform::MatchesMask("tgr25025.rt", "*.rt?"));
    EXPECT_FALSE(platform::MatchesMask("tgr25025.rt12", "*.rt?"));
    EXPECT_TRUE(platform::MatchesMask("a.b.f61", "*.f6?"));
    EXPECT_TRUE(platform::MatchesMask("x.met", "*.met"));
    EXPECT_FALSE(platform::MatchesMask("x.met.txt", "*.met"));
    EXPECT_TRUE(platform::MatchesMask("abc", "a*b*c*"));
}

// FindFileAnyCase returns the name as it is on disk, or "" when nothing matches. When two names
// differ only in case, it still returns the exact-case one, but OpenAnyCase refuses to open either
// and sets errno to kNameInTwoCases.
TEST(FilesTest, FindsRecordFilesWhateverTheCaseAndOpensNoneUnderTwoNames) {
    TempDir dir;
    WriteFile(dir / "TGR25025.RT2", "upper");
    EXPECT_EQ(platform::FindFileAnyCase(dir / "tgr25025.rt2"), dir / "TGR25025.RT2");
    EXPECT_EQ(platform::FindFileAnyCase(dir / "tgr25025.rt3"), "");
    WriteFile(dir / "tgr25025.rt2", "lower");
    EXPECT_EQ(platform::FindFileAnyCase(dir / "tgr25025.rt2"), dir / "tgr25025.rt2");
    EXPECT_FALSE(platform::OpenAnyCase(dir / "tgr25025.rt2", "r"));
    EXPECT_EQ(errno, platform::kNameInTwoCases);
    // A directory of the wanted name is no record file.
    ASSERT_EQ(::mkdir((dir / "TGR25025.RTA").c_str(), 0755), 0);
    // A directory carrying the wanted name is skipped by both the lookup and the opening.
    EXPECT_EQ(platform::FindFileAnyCase(dir / "tgr25025.rta"), "");
    EXPECT_FALSE(platform::OpenAnyCase(dir / "tgr25025.rta", "r"));
}

// Every opening refuses a FIFO at once, whatever its mode, and a regular
// file it opens reads and writes waiting as usual.
TEST(FilesTest, OpeningsRefuseAFifoWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer appears, so any opening here that
    // did not refuse it would hang the test rather than fail it.
    TempDir dir;
    const std::string fifo = dir / "fifo", file = dir / "file";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    WriteFile(file, "x");
    using Opening = platform::FilePtr (*)(const std::string&);
    const Opening openings[] = {
        [](const std::string& p) { return platform::OpenFile(p, "r"); },
        [](const std::string& p) { return platform::OpenFile(p, "r+b"); },
        [](const std::string& p) { return platform::OpenFile(p, "wb"); },
        [](const std::string& p) { return platform::OpenFile(p, "a"); },
        platform::OpenToUpdate,
        platform::OpenToAppend,
        platform::OpenExistingToAppend,
    };
    // errno is cleared before each call, so the check after it proves that this opening set
    // kNotRegularFile.
    for (const Opening open : openings) {
        errno = 0;
        EXPECT_FALSE(open(fifo));
        EXPECT_EQ(errno, platform::kNotRegularFile);
        EXPECT_EQ(platform::NotRegularReason(), " (not a regular file)");
        const platform::FilePtr opened = open(file);
        ASSERT_TRUE(opened);
        // The regular file's descriptor must not be left with O_NONBLOCK, so later reads and
        // writes on it block as usual.
        EXPECT_EQ(::fcntl(::fileno(opened.get()), F_GETFL) & O_NONBLOCK, 0);
    }
}

// MakeDirectory creates a single level only: it fails when the parent "b" is missing, and also
// when the directory already exists.
TEST(FilesTest, MakeDirectoryMakesOneLevelAndFailsOnAnExistingOne) {
    TempDir dir;
    EXPECT_TRUE(platform::MakeDirectory(dir / "a"));
    EXPECT_FALSE(platform::MakeDirectory(dir / "a"));
    EXPECT_FALSE(platform::MakeDirectory(dir / "b/c"));
}

// Each test gets a fresh TempDir, with SetUp creating the extract folder and collecting every name
// reported through OnListingFile. The member order matters: dir is declared before folder and
// archive, so it is constructed first and their initialisers can use it.
class ZipControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        zip.SetExtractFolder(folder);
        zip.SetZipFileName(archive);
        zip.OnListingFile = [this](const std::string& name) { listed.push_back(name); };
    }
    TempDir dir;
    std::string folder = dir / "unzipped";
    std::string archive = dir / "county.zip";
    platform::ZipControl zip;
    std::vector<std::string> listed;
};

// Entries are listed by their base name, without "sub/", and the directory entry "sub/" is never
// reported. Several specs are separated by '\r', and a trailing '\r' is accepted. When nothing
// matches, the result is kNothingMatches and the callback is never called.
TEST_F(ZipControlTest, ListsMatchingEntriesByTheirNamesInTheFolder) {
    MakeZip(archive, {{"sub/TGR01001.RT1", "1"}, {"TGR01001.RT2", "2"}, {"TGR01001.MET", "m"}, {"sub/", ""}});
    zip.SetFileSpecs("*.rt?");
    EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kSuccess);
    EXPECT_EQ(listed, (std::vector<std::string>{"TGR01001.RT1", "TGR01001.RT2"}));
    listed.clear();
    zip.SetFileSpecs("*.bw?");
    EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kNothingMatches);
    EXPECT_TRUE(listed.empty());
    zip.SetFileSpecs("*.bw?\r*.MET\r");
    EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kSuccess);
    EXPECT_EQ(listed, (std::vector<std::string>{"TGR01001.MET"}));
}

// Matching entries are written flat into the folder, whatever folder they sit in inside the
// archive. Entries that match no spec, such as notes.txt, are skipped, and no subfolder is
// created.
TEST_F(ZipControlTest, ExtractsMatchingEntriesFlatIntoTheFolder) {
    MakeZip(archive, {{"sub/TGR01001.RT1", "first"}, {"TGR01001.RT2", "second"}, {"notes.txt", "n"}});
    zip.SetFileSpecs("*.rt?\r*.bw?\r*.f6?");
    EXPECT_EQ(zip.ExtractFiles(0), platform::ZipControl::kSuccess);
    EXPECT_EQ(ReadFile(folder + "/TGR01001.RT1"), "first");
    EXPECT_EQ(ReadFile(folder + "/TGR01001.RT2"), "second");
    EXPECT_FALSE(Exists(folder + "/notes.txt"));
    EXPECT_FALSE(Exists(folder + "/sub"));
    EXPECT_EQ(platform::ListDirectory(folder), (std::vector<std::string>{"TGR01001.RT1", "TGR01001.RT2"}));
}

// A file that merely starts with "PK" and an archive that does not exist both give
// kArchiveUnreadable, never kNothingMatches, and each leaves a message behind.
TEST_F(ZipControlTest, UnreadableArchiveIsAnErrorNeverAMatch) {
    WriteFile(archive, "PK this is not an archive at all");
    zip.SetFileSpecs("*.rt?");
    EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kArchiveUnreadable);
    EXPECT_EQ(zip.ExtractFiles(0), platform::ZipControl::kArchiveUnreadable);
    zip.SetZipFileName(dir / "missing.zip");
    EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kArchiveUnreadable);
    EXPECT_FALSE(zip.Messages().empty());
}

TEST_F(ZipControlTest, DamagedEntryDataIsReportedAndLeavesNoFile) {
    std::string body(4000, 'x');
    MakeZip(archive, {{"TGR01001.RT1", body}});
    // Flip a byte of the stored data (after the 30-byte local header and the name).
    std::string bytes = ReadFile(archive);
    // The local header before the name is 30 bytes long, so the byte flipped here lies inside the
    // entry's stored data rather than in its header.
    size_t dataStart = 30 + std::string("TGR01001.RT1").size();
    bytes[dataStart + 1] = static_cast<char>(bytes[dataStart + 1] ^ 0x55);
    WriteFile(archive, bytes);
    zip.SetFileSpecs("*.rt?");
    // Damaged data yields kEntryDamaged, and no partly written file is left in the folder.
    EXPECT_EQ(zip.ExtractFiles(0), platform::ZipControl::kEntryDamaged);
    EXPECT_FALSE(Exists(folder + "/TGR01001.RT1"));
    EXPECT_EQ(platform::ListDirectory(folder), std::vector<std::string>{});
}

// Four of these entries are unsafe: a parent step, an absolute path, a step out through "a/..",
// and a link entry (the final true). Listing skips all four with one message each and reports only
// the two safe names.
TEST_F(ZipControlTest, UnsafeEntriesAreRefusedAndLinksInTheFolderNotFollowed) {
    MakeZip(archive, {{"../up.rt1", "x"},
                      {"/etc/abs.rt2", "x"},
                      {"a/../../deep.rt3", "x"},
                      {"link.rt4", "/tmp", true},
                      {"good.rt5", "good"},
                      {"victim.rt6", "replaced"}});
    // A link already in the folder, pointing outside it.
    std::string outside = dir / "outside.txt";
    WriteFile(outside, "untouched");
    ASSERT_EQ(::symlink(outside.c_str(), (folder + "/victim.rt6").c_str()), 0);

    zip.SetFileSpecs("*.rt?");
    EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kSuccess);
    EXPECT_EQ(listed, (std::vector<std::string>{"good.rt5", "victim.rt6"}));
    EXPECT_EQ(zip.Messages().size(), 4u);

    // Extracting refuses the same four entries without adding any messages, yet still extracts the
    // safe ones. The link already standing at victim.rt6 is replaced by a regular file holding the
    // entry's bytes, and the file it pointed to stays untouched.
    EXPECT_EQ(zip.ExtractFiles(0), platform::ZipControl::kEntryRefused);
    EXPECT_EQ(zip.Messages().size(), 4u);
    EXPECT_EQ(ReadFile(outside), "untouched");
    EXPECT_EQ(ReadFile(folder + "/victim.rt6"), "replaced");
    struct stat st;
    // lstat looks at the link itself instead of following it, which proves the path is now a
    // regular file.
    ASSERT_EQ(::lstat((folder + "/victim.rt6").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadFile(folder + "/good.rt5"), "good");
    EXPECT_FALSE(Exists(dir / "up.rt1"));
    EXPECT_FALSE(Exists(dir / "deep.rt3"));
    EXPECT_EQ(platform::ListDirectory(folder), (std::vector<std::string>{"good.rt5", "victim.rt6"}));
}

// An entry that holds more than it declares is damaged, and is inflated
// little beyond what it declares: under a file size limit far below what it
// holds it is refused as damaged, never cut short by the limit.
TEST_F(ZipControlTest, EntryHoldingMoreThanItDeclaresIsDamaged) {
    // The entry holds 8 MiB but declares only 1000 bytes. Under the 1 MiB limit, the expected
    // outcome is kEntryDamaged quoting the declared 1000 bytes, rather than a write cut short by
    // the limit.
    MakeZip(archive, {{"TGR01001.RT2", std::string(8 << 20, '2')}});
    DeclareZipSizes(archive, 1000);
    zip.SetFileSpecs("*.rt?");
    {
        FileSizeLimit limit(1 << 20);
        EXPECT_EQ(zip.ExtractFiles(0), platform::ZipControl::kEntryDamaged);
    }
    EXPECT_EQ(zip.Messages(), std::vector<std::string>{"archive entry TGR01001.RT2 is damaged: it holds more than the "
                                                       "1000 bytes it declares"});
    EXPECT_EQ(platform::ListDirectory(folder), std::vector<std::string>{});
}

// Two entries that would unpack to one name, whatever its case, refuse the
// archive whole.
TEST_F(ZipControlTest, EntriesOfOneNameRefuseTheArchive) {
    // Both an exact duplicate and a case-only duplicate of the base name are tried. Listing and
    // extraction each refuse the whole archive before any name is reported or any file is written.
    for (const std::string second : {"b/TGR01001.RT1", "b/tgr01001.rt1"}) {
        MakeZip(archive, {{"a/TGR01001.RT1", "first"}, {second, "second"}, {"TGR01001.RT2", "2"}});
        zip.SetFileSpecs("*.rt?");
        const std::vector<std::string> refused = {"archive " + archive + " refused: its entries a/TGR01001.RT1 and " +
                                                  second + " unpack to the same name"};
        EXPECT_EQ(zip.ListMatchingFiles(), platform::ZipControl::kNamesCollide);
        // After each call, Messages holds exactly the one refusal line, so the two calls do not
        // pile up duplicate messages.
        EXPECT_EQ(zip.Messages(), refused);
        EXPECT_TRUE(listed.empty());
        EXPECT_EQ(zip.ExtractFiles(0), platform::ZipControl::kNamesCollide);
        EXPECT_EQ(zip.Messages(), refused);
        EXPECT_EQ(platform::ListDirectory(folder), std::vector<std::string>{});
    }
}

// A dialog with one control of each kind, its members exchanged with them.
class SampleDialog : public platform::Dialog {
public:
    // Controls 12 and 13 form one radio group led by 12. Apply starts disabled, and OK is the
    // default button.
    SampleDialog() : Dialog(500, "Sample") {
        AddControl(10, platform::ControlKind::Edit, "Name:");
        AddControl(11, platform::ControlKind::CheckBox, "Push pins");
        AddRadioButton(12, 12, "By county");
        AddRadioButton(13, 12, "By theme");
        AddControl(14, platform::ControlKind::ListBox, "Jobs");
        AddControl(15, platform::ControlKind::Button, "Apply").enabled = false;
        AddControl(16, platform::ControlKind::Button, "Count");
        AddControl(platform::IDOK, platform::ControlKind::Button, "OK").isDefault = true;
        AddControl(platform::IDCANCEL, platform::ControlKind::Button, "Cancel");
    }
    bool OnInitDialog() override {
        AddListItem(14, "one");
        AddListItem(14, "two");
        // UpdateData(false) copies the members into the controls once the list has its two items.
        UpdateData(false);
        return true;
    }
    void OnCommand(int id) override {
        // Only control 16 has an effect here; counted lets the tests see whether a press reached
        // OnCommand.
        if (id == 16) ++counted;
    }
    std::string name = "start";
    int pins = 0;
    // The radio member holds an index within the group, not a control id, so 1 starts on "By
    // theme" and job -1 means no list item is selected.
    int organisation = 1;
    int job = -1;
    int counted = 0;

protected:
    // The same bindings run in both directions: members into controls when UpdateData(false) is
    // called, and controls back into members when OK ends the dialog.
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Text(10, name);
        dx.Check(11, pins);
        dx.Radio(12, organisation);
        dx.ListIndex(14, job);
    }
};

TEST(DialogTest, CommandsChangeControlsAndOkExchangesThemIntoMembers) {
    SampleDialog dialog;
    // "check 12" selects the first radio of the group, so organisation goes from 1 to 0. "select
    // 14 1" picks "two", and pressing 16 twice raises counted to 2.
    std::istringstream in("set 10 Suffolk County\ncheck 11\ncheck 12\nselect 14 1\npress 16\npress 16\nok\n");
    std::ostringstream out;
    EXPECT_EQ(dialog.DoModal(in, out), platform::IDOK);
    EXPECT_EQ(dialog.name, "Suffolk County");
    EXPECT_EQ(dialog.pins, 1);
    EXPECT_EQ(dialog.organisation, 0);
    EXPECT_EQ(dialog.job, 1);
    EXPECT_EQ(dialog.counted, 2);
    EXPECT_NE(out.str().find("=== Sample ==="), std::string::npos);
    // The rendered text shows each control with its id, and here the radio 13 is drawn unchecked
    // after 12 was chosen.
    EXPECT_NE(out.str().find("[13] radio ( ) By theme"), std::string::npos);
}

TEST(DialogTest, CancelAndEndOfInputLeaveMembersAsTheyWere) {
    SampleDialog dialog;
    std::istringstream in("set 10 changed\nescape\n");
    std::ostringstream out;
    // Escape ends the dialog with IDCANCEL and copies nothing back, so the edited name is lost.
    EXPECT_EQ(dialog.DoModal(in, out), platform::IDCANCEL);
    EXPECT_EQ(dialog.name, "start");

    SampleDialog again;
    std::istringstream nothing("check 11\n");
    // Input that ends without ok or escape also ends the dialog as IDCANCEL, and the checked box
    // never reaches pins.
    EXPECT_EQ(again.DoModal(nothing, out), platform::IDCANCEL);
    EXPECT_EQ(again.pins, 0);
}

TEST(DialogTest, DisabledHiddenAndUnknownControlsAreRefused) {
    SampleDialog dialog;
    std::ostringstream out;
    // OnInitDialog is called directly here, since no DoModal runs to fill the list.
    dialog.OnInitDialog();
    // Each of these commands is refused: a disabled button, an unknown id, list index 7 beyond the
    // two items, "check" on an edit, "uncheck" on a radio, and an unknown verb.
    EXPECT_FALSE(dialog.ExecuteCommand("press 15", out));
    EXPECT_FALSE(dialog.ExecuteCommand("press 99", out));
    EXPECT_FALSE(dialog.ExecuteCommand("select 14 7", out));
    EXPECT_FALSE(dialog.ExecuteCommand("check 10", out));
    EXPECT_FALSE(dialog.ExecuteCommand("uncheck 13", out));
    EXPECT_FALSE(dialog.ExecuteCommand("dance", out));
    dialog.ShowControl(16, false);
    // A hidden control is refused like a disabled one, so OnCommand never runs and counted stays
    // 0. No refused command ends the dialog.
    EXPECT_FALSE(dialog.ExecuteCommand("press 16", out));
    EXPECT_EQ(dialog.counted, 0);
    EXPECT_FALSE(dialog.Ended());
}

// Records what a modeless dialog asks its renderer to draw.
class RecordingRenderer : public platform::DialogRenderer {
public:
    void Render(const platform::Dialog&) override { ++renders; }
    void ControlChanged(const platform::Dialog&, const platform::Control& c) override { changes.push_back(c.id); }
    void Hidden(const platform::Dialog&) override { ++hidden; }
    int renders = 0, hidden = 0;
    std::vector<int> changes;
};

TEST(DialogTest, ModelessDialogRedrawsOnlyWhatChanged) {
    platform::Dialog dialog(1000, "Progress");
    dialog.AddControl(1006, platform::ControlKind::Static, "Current Process:");
    dialog.AddControl(1002, platform::ControlKind::ProgressBar, "");
    RecordingRenderer renderer;
    dialog.Create(&renderer);
    EXPECT_EQ(renderer.renders, 1);
    // The integer division steps the bar through 0 to 99, so the position changes 99 times even
    // though it is set 10000 times.
    for (int row = 0; row < 10000; ++row) dialog.SetProgressPos(1002, row * 100 / 10000);
    dialog.SetDlgItemText(1006, "Reading");
    // Setting the same text again notifies nothing, so the three calls give two changes.
    dialog.SetDlgItemText(1006, "Reading");
    dialog.SetDlgItemText(1006, "Sorting");
    // The value 250 is clamped to 100, which counts as one change.
    dialog.SetProgressPos(1002, 250);
    EXPECT_EQ(dialog.GetDlgItem(1002)->position, 100);
    // 99 percent steps, two texts and the clamp to 100.
    EXPECT_EQ(renderer.changes.size(), 99u + 2u + 1u);
    dialog.EndDialog(platform::IDOK);
    EXPECT_EQ(renderer.hidden, 1);
    EXPECT_FALSE(dialog.IsVisible());
}

// On a terminal the progress line is redrawn in place, without its line end:
// a message box shown meanwhile starts a line of its own, and the line is
// drawn again below it.
TEST(DialogTest, MessageBoxUnderTheProgressLineStartsALineOfItsOwn) {
    // ProgressRenderer(true) draws for a terminal on stderr, which is captured here.
    platform::Dialog dialog(1000, "Progress");
    dialog.AddControl(1002, platform::ControlKind::ProgressBar, "");
    platform::ProgressRenderer terminal(true);
    testing::internal::CaptureStderr();
    dialog.Create(&terminal);
    dialog.SetProgressPos(1002, 79);
    platform::ShowMessage("/data/TGR25901.rt2", "QUORVEX");
    dialog.SetProgressPos(1002, 80);
    dialog.EndDialog(platform::IDOK);
    // Each bar is a carriage return, a space, the right-aligned percentage and 111 spaces, with no
    // line end. The message box first ends the 79% line, then prints "[caption] text", and the 80%
    // bar is drawn afresh below it. EndDialog ends the final line.
    const auto bar = [](const char* percent) { return "\r " + std::string(percent) + std::string(111, ' '); };
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Progress\n" + bar("  0%") + bar(" 79%") + "\n" +
                                                          "[QUORVEX] /data/TGR25901.rt2\n" + bar(" 80%") + "\n");
}

}  // namespace
