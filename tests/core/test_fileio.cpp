#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fileio.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;
namespace fs = std::filesystem;

namespace {
std::string ReadOrError(const fs::path& path, std::size_t maxBytes, FileError& error) {
    error = {};
    return ReadBoundedFile(path, maxBytes, &error).value_or("<refused>");
}

bool IsSymlink(const fs::path& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

// Every name in a folder: a temporary file left behind shows here.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(ReadBoundedFile, ReadsRegularFilesUpToTheirBound) {
    ScratchDir dir;
    const auto file = dir.Write("his.xml", "12345");
    FileError error;
    EXPECT_EQ(ReadOrError(file, 5, error), "12345");
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(ReadOrError(file, 4, error), "<refused>");
    EXPECT_EQ(error.code, EFBIG);
    EXPECT_EQ(error.text, "文件过大：" + file.string());
    EXPECT_EQ(ReadOrError(dir.Write("empty", ""), 0, error), "");

    // Through a symbolic link, the file it points at.
    fs::create_symlink(file, dir.path() / "link");
    EXPECT_EQ(ReadOrError(dir.path() / "link", 5, error), "12345");
}

TEST(ReadBoundedFile, RefusesAnythingButARegularFileWithoutReadingIt) {
    ScratchDir dir;
    const fs::path fifo = dir.path() / "config";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: its size says 1 GiB, no byte of it is written or read.
    const auto big = dir.Write("big", "");
    fs::resize_file(big, std::size_t{1} << 30);
    fs::create_symlink("/dev/zero", dir.path() / "zero-link");
    fs::create_directory(dir.path() / "folder");

    const struct {
        const char* name;
        fs::path path;
        std::size_t maxBytes;
        int code;
    } cases[] = {
        // Opening a FIFO for reading would wait for a writer for ever.
        {"FIFO", fifo, kNoFileSizeLimit, kNotRegularFileError},
        {"directory", dir.path() / "folder", kNoFileSizeLimit, EISDIR},
        // Endless: a bound is no help, only the type check is.
        {"link to /dev/zero", dir.path() / "zero-link", kNoFileSizeLimit, kNotRegularFileError},
        {"/dev/zero", "/dev/zero", 1 << 20, kNotRegularFileError},
        {"over its bound", big, (std::size_t{1} << 30) - 1, EFBIG},
        {"missing", dir.path() / "missing", kNoFileSizeLimit, ENOENT},
        {"below a plain file", big / "x", kNoFileSizeLimit, ENOTDIR},
    };
    for (const auto& c : cases) {
        FileError error;
        EXPECT_EQ(ReadOrError(c.path, c.maxBytes, error), "<refused>") << c.name;
        EXPECT_EQ(error.code, c.code) << c.name;
        EXPECT_EQ(error.text, FileErrorText(c.code, c.path)) << c.name;
    }
    // The old interface says the same.
    std::string text;
    EXPECT_FALSE(ReadWholeFile(fifo, &text));
    EXPECT_EQ(text, "不是普通文件：" + fifo.string());
}

// A file read a block at a time gives the same bytes in order, in blocks no
// larger than asked for, and stops where the reader says.
TEST(ReadBoundedFileBlocks, HandsOverTheFileInBlocksAndStopsWhenTold) {
    ScratchDir dir;
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += std::to_string(i) + (i % 7 == 0 ? "\r\n" : ",");
    const auto file = dir.Write("his.xml", bytes);
    const struct {
        std::size_t blockBytes;
        std::size_t stopAfter;  // blocks taken before the reader says stop; 0: never
    } cases[] = {{1, 0}, {7, 0}, {4096, 0}, {bytes.size(), 0}, {10, 3}, {1 << 20, 1}};
    for (const auto& c : cases) {
        std::string read;
        std::size_t announced = 0, blocks = 0, largest = 0;
        FileBlockReader reader;
        reader.blockBytes = c.blockBytes;
        reader.start = [&](std::size_t size) {
            announced = size;
            return true;
        };
        reader.take = [&](std::string_view block) {
            read.append(block);
            largest = std::max(largest, block.size());
            return ++blocks != c.stopAfter;
        };
        FileError error;
        EXPECT_TRUE(ReadBoundedFileBlocks(file, bytes.size(), reader, &error)) << c.blockBytes;
        EXPECT_EQ(error.code, 0);
        EXPECT_EQ(announced, bytes.size());
        EXPECT_LE(largest, c.blockBytes);
        if (c.stopAfter == 0) {
            EXPECT_EQ(read, bytes) << c.blockBytes;
        } else {
            EXPECT_EQ(blocks, c.stopAfter) << c.blockBytes;
            EXPECT_EQ(read, bytes.substr(0, std::min(bytes.size(), c.stopAfter * c.blockBytes))) << c.blockBytes;
        }
    }

    // Refused as ReadBoundedFile refuses, before a block is handed over; a
    // start that declines reads nothing and is no failure.
    std::size_t taken = 0;
    FileBlockReader counting;
    counting.take = [&](std::string_view) { return ++taken > 0; };
    FileError error;
    EXPECT_FALSE(ReadBoundedFileBlocks(file, bytes.size() - 1, counting, &error));
    EXPECT_EQ(error.code, EFBIG);
    EXPECT_FALSE(ReadBoundedFileBlocks("/dev/zero", kNoFileSizeLimit, counting, &error));
    EXPECT_EQ(error.code, kNotRegularFileError);
    counting.start = [](std::size_t) { return false; };
    EXPECT_TRUE(ReadBoundedFileBlocks(file, bytes.size(), counting, &error));
    EXPECT_EQ(taken, 0u);
}

TEST(FileErrorText, CommonErrorsInChineseOthersInTheSystemsWords) {
    const struct {
        int code;
        const char* reason;
    } cases[] = {
        {EFBIG, "文件过大"},
        {EROFS, "只读文件系统"},
        {ENOSPC, "磁盘空间不足"},
        {EDQUOT, "磁盘空间不足"},
        {EACCES, "没有权限"},
        {EPERM, "没有权限"},
        {EIO, "读写错误"},
        {ENOENT, "文件不存在"},
        {EISDIR, "是目录"},
        {kNotRegularFileError, "不是普通文件"},
        {ENAMETOOLONG, "文件名过长"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorReason(c.code), c.reason) << c.code;
        EXPECT_EQ(FileErrorText(c.code, "/data/his.xml"), std::string(c.reason) + "：/data/his.xml");
    }
    EXPECT_EQ(FileErrorReason(EPROTO), std::strerror(EPROTO));

    // A path too long to show whole is cut between characters, never inside one.
    const std::string longPath = "/" + std::string(1022, 'a') + "开奖";  // 开 straddles byte 1024
    const std::string text = FileErrorText(EIO, longPath);
    EXPECT_EQ(text, "读写错误：/" + std::string(1022, 'a') + "…");
}

TEST(WriteFileAtomically, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
    // A history kept in one folder and shared into the data folder by a link
    // (relative, as `ln -s ../shared/his.xml` makes it), and a chain of links.
    ScratchDir dir;
    fs::create_directories(dir.path() / "shared");
    fs::create_directories(dir.path() / "data");
    const auto target = dir.Write("shared/his.xml", "old");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink("../shared/his.xml", dir.path() / "data/his.xml");
    fs::create_symlink(dir.path() / "data/his.xml", dir.path() / "data/config");  // link to a link

    for (const char* name : {"his.xml", "config"}) {
        const auto link = dir.path() / "data" / name;
        FileError error;
        ASSERT_TRUE(WriteFileAtomically(link, std::string("new through ") + name, &error)) << error.text;
        EXPECT_TRUE(IsSymlink(link)) << name;
        EXPECT_EQ(ReadWholeFile(target), std::string("new through ") + name);
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // The temporary file was made beside the target and is gone.
    EXPECT_EQ(Names(dir.path() / "shared"), std::vector<std::string>{"his.xml"});
    EXPECT_EQ(Names(dir.path() / "data"), (std::vector<std::string>{"config", "his.xml"}));
}

TEST(WriteFileAtomically, DanglingLinkCreatesItsTargetAndALoopIsReplaced) {
    ScratchDir dir;
    const auto dangling = dir.path() / "sysData";
    fs::create_symlink(dir.path() / "elsewhere", dangling);
    ASSERT_TRUE(WriteFileAtomically(dangling, "[Config]\r\n"));
    EXPECT_TRUE(IsSymlink(dangling));
    EXPECT_EQ(ReadWholeFile(dir.path() / "elsewhere"), "[Config]\r\n");

    // A loop points nowhere: the link itself is replaced, as a plain save would.
    fs::create_symlink(dir.path() / "b", dir.path() / "a");
    fs::create_symlink(dir.path() / "a", dir.path() / "b");
    EXPECT_EQ(ReplacementTarget(dir.path() / "a"), dir.path() / "a");
    ASSERT_TRUE(WriteFileAtomically(dir.path() / "a", "x"));
    EXPECT_FALSE(IsSymlink(dir.path() / "a"));
    EXPECT_EQ(ReadWholeFile(dir.path() / "a"), "x");
}

TEST(WriteFileAtomically, FailureNamesTheReasonAndThePath) {
    ScratchDir dir;
    const auto file = dir.path() / "missing-folder" / "his.xml";
    FileError error;
    EXPECT_FALSE(WriteFileAtomically(file, "x", &error));
    EXPECT_EQ(error.code, ENOENT);
    EXPECT_EQ(error.text, "文件不存在：" + file.string());
    // A directory where the file should be: the rename is refused, the folder stays.
    fs::create_directory(dir.path() / "his.xml");
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "his.xml", "x", &error));
    EXPECT_EQ(error.code, EISDIR);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"his.xml"});
}

// A file written as it is made: complete, it replaces the old one; given up
// half-way, the old file stays whole and no temporary file is left.
TEST(WriteFileInPiecesAtomically, ReplacesOnlyWhenComplete) {
    ScratchDir dir;
    const auto file = dir.Write("list.csv", "old");
    const auto pieces = [](int count) {
        return [count](const PieceWriter& write) {
            for (int k = 0; k < 3; ++k) {
                if (k == count) return false;
                if (!write(std::string(1000, static_cast<char>('a' + k)))) return false;
            }
            return true;
        };
    };
    FileError error;
    ASSERT_TRUE(WriteFileInPiecesAtomically(file, pieces(3), &error)) << error.text;
    EXPECT_EQ(ReadWholeFile(file), std::string(1000, 'a') + std::string(1000, 'b') + std::string(1000, 'c'));

    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    EXPECT_FALSE(WriteFileInPiecesAtomically(file, pieces(2), &error));
    EXPECT_EQ(error.code, ECANCELED);
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"list.csv"});

    // A folder that is not there: the reason and the path, nothing produced.
    bool produced = false;
    EXPECT_FALSE(WriteFileInPiecesAtomically(
        dir.path() / "gone" / "list.csv",
        [&](const PieceWriter&) {
            produced = true;
            return true;
        },
        &error));
    EXPECT_FALSE(produced);
    EXPECT_EQ(error.text, "文件不存在：" + (dir.path() / "gone" / "list.csv").string());
}

TEST(SaveTemporaryTarget, NamesOnlyWhatTheAtomicWriterMakes) {
    const struct {
        const char* name;
        const char* target;
    } cases[] = {
        {"his.xml.tmp-a1B2c3", "his.xml"},
        {"config.tmp-ZZZZZZ", "config"},
        {"his.xml.tmp-a1B2c", ""},    // five characters
        {"his.xml.tmp-a1B2c34", ""},  // seven
        {"his.xml.tmp-a1B_c3", ""},   // not a letter or digit
        {".tmp-a1B2c3", ""},          // no file it stands for
        {"his.xml.a1B2c3.part", ""},  // a download, not a save
        {"notes.tmp", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveTemporaryTarget(c.name), c.target) << c.name;
}
