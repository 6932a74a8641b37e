/*
 * Covers the file that keeps a history left unsaved at the end of a session. Examining it compares
 * its draws with the loaded history and gives an offer only if it can be read and differs. Writing
 * it replaces the file when this session wrote it or its draws are the same, and otherwise first
 * moves it to a numbered name. Each test works on real files in a scratch folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "core/unsaved_history.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

namespace {
constexpr const char* kTwo = "2024001:01 02 03 04 05 06|07\r\n2024002:08 09 10 11 12 13|14\r\n";
constexpr const char* kThree =
    "2024001:01 02 03 04 05 06|07\r\n2024002:08 09 10 11 12 13|14\r\n2024003:15 16 17 18 19 20|01\r\n";

DrawHistory Parsed(const char* text) {
    DrawHistory history;
    history.LoadText(text);
    return history;
}
}  // namespace

// Only a readable file with other draws than the loaded history is offered.
TEST(UnsavedHistory, OfferedOnlyWhenReadableAndDifferent) {
    // Draws are compared, not bytes, so other line ends make no difference. One malformed line
    // rules out the whole file, even with a good draw before it, while an empty file counts as a
    // history of zero draws and differs from two.
    const struct {
        const char* name;
        const char* file;  // nullptr: none
        bool offered;
    } cases[] = {
        {"no file", nullptr, false},
        {"the same draws", kTwo, false},
        {"the same draws with LF line ends", "2024001:01 02 03 04 05 06|07\n2024002:08 09 10 11 12 13|14\n", false},
        {"a malformed line", "2024001:01 02 03 04 05 06|07\r\nbroken\r\n", false},
        {"one draw more", kThree, true},
        {"no draws at all", "", true},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        if (c.file) dir.Write(kUnsavedHistoryFileName, c.file);
        const auto offer = ExamineUnsavedHistory(dir.path(), Parsed(kTwo));
        EXPECT_EQ(offer.has_value(), c.offered) << c.name;
    }
    ScratchDir dir;
    const auto file = dir.Write(kUnsavedHistoryFileName, kThree);
    const auto offer = ExamineUnsavedHistory(dir.path(), Parsed(kTwo));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->draws, 3);
    EXPECT_EQ(offer->newestIssue, "2024003");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The offer carries the file's own modification time, not the time of the examination.
    EXPECT_EQ(offer->written, info.st_mtime);
    // A directory or FIFO in its place is not read.
    ScratchDir odd;
    std::filesystem::create_directory(odd.path() / kUnsavedHistoryFileName);
    EXPECT_FALSE(ExamineUnsavedHistory(odd.path(), Parsed(kTwo)));
}

// A session end never overwrites an earlier, different file it did not write.
TEST(UnsavedHistory, AnEarlierDifferentFileIsMovedAsideNotOverwritten) {
    ScratchDir dir;
    dir.Write(kUnsavedHistoryFileName, kTwo);
    std::filesystem::path movedTo;
    // The false says that this session did not write the file on disk. Its two draws differ from
    // the three being written, so it has to survive under another name.
    ASSERT_TRUE(WriteUnsavedHistory(Parsed(kThree), dir.path(), false, &movedTo).ok);
    EXPECT_EQ(movedTo, dir.path() / "his.xml.unsaved-2");
    EXPECT_EQ(dir.Read("his.xml.unsaved-2"), kTwo);
    EXPECT_EQ(dir.Read(kUnsavedHistoryFileName), kThree);

    // The session's own file, or one with the same draws, is simply replaced.
    movedTo.clear();
    // The draws differ here too, three on disk against two, but true marks the file as the
    // session's own, so nothing is moved.
    ASSERT_TRUE(WriteUnsavedHistory(Parsed(kTwo), dir.path(), true, &movedTo).ok);
    EXPECT_TRUE(movedTo.empty());
    EXPECT_EQ(dir.Read(kUnsavedHistoryFileName), kTwo);
    ASSERT_TRUE(WriteUnsavedHistory(Parsed(kTwo), dir.path(), false, &movedTo).ok);
    EXPECT_TRUE(movedTo.empty());
    // A third file would mean that one of the two replacements above had moved something aside.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "his.xml.unsaved-3"));
}
