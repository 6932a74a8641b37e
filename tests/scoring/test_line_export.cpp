/*
 * Checks how chosen ticket lines leave the program, as a text file or as clipboard text. An export
 * names its file after the time passed in, writes the lines with CR LF ends and returns a report
 * with ok, the path and a status message. Passing the time in keeps the file names predictable and
 * lets two exports fall in the same second.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/fileio.h"
#include "scoring/line_export.h"
#include "support/scratch_dir.h"

namespace mirelk {
namespace {

// A fixed moment whose month, day, hour, minute and second are all below ten, so a missing leading
// zero in the file name shows. std::tm counts years from 1900 and months from 0.
std::tm SomeTime() {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;  // March
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    return t;
}

class LineExportTest : public ::testing::Test {
protected:
    mirelk::testing::ScratchDir scratch_;
    // Reads scratch_, so it has to be declared after it.
    std::filesystem::path dir_ = scratch_.path();
};

TEST(ExportFileStem, TimeStampedName) { EXPECT_EQ(ExportFileStem(SomeTime()), "20240305070809"); }

TEST_F(LineExportTest, WritesTheLinesAsTypedWithCrLf) {
    // The second line has commas, a double space and a Chinese remark, none of which may be
    // reformatted on the way out.
    const std::vector<std::string_view> lines = {"01 02 03 04 05 06+07", "5,10,15,20,32,33,1  备注"};
    const LineExportReport report = ExportLinesToFile(dir_, lines, SomeTime());
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.path, dir_ / "20240305070809.txt");
    EXPECT_EQ(report.status, "结果已导出文件:" + report.path.string());
    EXPECT_EQ(ReadWholeFile(report.path), "01 02 03 04 05 06+07\r\n5,10,15,20,32,33,1  备注\r\n");
}

TEST_F(LineExportTest, ASecondExportInTheSameSecondKeepsTheFirst) {
    const auto first = ExportLinesToFile(dir_, {"first"}, SomeTime());
    // The same stamp gives the same stem, so the name gets "-2" rather than replacing the first
    // file.
    const auto second = ExportLinesToFile(dir_, {"second"}, SomeTime());
    ASSERT_TRUE(first.ok);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.path, dir_ / "20240305070809-2.txt");
    EXPECT_EQ(ReadWholeFile(first.path), "first\r\n");
    EXPECT_EQ(ReadWholeFile(second.path), "second\r\n");
}

TEST_F(LineExportTest, NothingSelectedSaysSoAndWritesNoFile) {
    const auto report = ExportLinesToFile(dir_, {}, SomeTime());
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.status, "没有要导出的投注，没有写入文件。");
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(LineExportTest, UnwritableDirectoryReportsTheReasonAndThePath) {
    const auto missing = dir_ / "no-such-folder";
    const auto report = ExportLinesToFile(missing, {"x"}, SomeTime());
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.status, "创建文件失败:文件不存在：" + (missing / "20240305070809.txt").string());
    // The export does not create the folder it was pointed at.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A folder that may not be written says so.
    if (::geteuid() != 0) {
        // Skipped for root, whom the permission bits do not stop from writing.
        std::filesystem::create_directory(dir_ / "locked");
        // Execute stays set so that names inside can still be looked up; only creating a file is
        // denied, which makes the reason the permission and not a missing path.
        std::filesystem::permissions(dir_ / "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const auto locked = ExportLinesToFile(dir_ / "locked", {"x"}, SomeTime());
        EXPECT_EQ(locked.status, "创建文件失败:没有权限：" + (dir_ / "locked" / "20240305070809.txt").string());
        std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_all);
    }
}

TEST(ClipboardText, LinesWithCrLf) {
    // The last line gets its CR LF too, as in the exported file.
    EXPECT_EQ(ClipboardText({"a b", "c"}), "a b\r\nc\r\n");
    EXPECT_EQ(ClipboardText({}), "");
}

}  // namespace
}  // namespace mirelk
