#pragma once
// Reading outside files within a bound, replacing files without ever leaving a
// half-written one, and telling the user in Chinese why a file failed.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mirelk {

inline constexpr std::size_t kNoFileSizeLimit = std::numeric_limits<std::size_t>::max();

// The error number of a path that exists but is no regular file (a FIFO, a
// device, a socket). No errno value is negative, so it never collides with one.
inline constexpr int kNotRegularFileError = -1;

// Why a file operation failed: the error number (errno, or kNotRegularFileError)
// and the text for the user, the reason and the path.
struct FileError {
    int code = 0;
    std::string text;
};

// The reason of a file error as the user reads it: Chinese for the errors a
// player meets (a full disk, a read-only folder, a missing file ...), the C
// library's English text for any other.
std::string FileErrorReason(int code);
// "<reason>：<path>", a path of more than 1024 bytes cut there.
std::string FileErrorText(int code, const std::filesystem::path& path);

// The bytes of a regular file of at most `maxBytes`, or nullopt with `error` set.
// Anything else is refused before a byte is read: a directory (EISDIR), a FIFO,
// a device or a socket (kNotRegularFileError), so a FIFO cannot block the caller
// and /dev/zero cannot fill the memory, and a file longer than `maxBytes`
// (EFBIG), also one that grows past it while it is read. Symbolic links are
// followed. Every reader of a file from outside the program goes through here.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           FileError* error = nullptr);

// How ReadBoundedFileBlocks hands a file over: `start` gets its size before a
// byte is read, `take` each block in order; either returns false to read no
// further (which is no failure).
struct FileBlockReader {
    std::function<bool(std::size_t size)> start;
    std::function<bool(std::string_view block)> take;
    std::size_t blockBytes = std::size_t{1} << 20;
};

// ReadBoundedFile a block at a time, for a file too big to hold twice: the same
// refusals, the same bound. Returns false with `error` set when the file could
// not be read; blocks already taken stay taken.
bool ReadBoundedFileBlocks(const std::filesystem::path& path, std::size_t maxBytes, const FileBlockReader& read,
                           FileError* error = nullptr);

// ReadBoundedFile with the error's text only.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                         std::size_t maxBytes = kNoFileSizeLimit);

// The file a replacement of `path` must rename over: `path` itself, or, when it
// is a symbolic link (or a chain of them), the file it finally points at, which
// need not exist yet. Renaming over the link would turn a file shared through
// the link into a private copy. A loop or an unreadable link gives `path`.
std::filesystem::path ReplacementTarget(const std::filesystem::path& path);

// Writes `bytes` to a temporary file "<name>.tmp-XXXXXX" beside the replacement
// target of `path`, flushes it to disk and renames it over that target. On any
// failure the old file is left exactly as it was, the temporary file is removed,
// and `error` is set.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileError* error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Takes the bytes of a file being written, piece by piece; false when a piece
// could not be written.
using PieceWriter = std::function<bool(std::string_view piece)>;
// WriteFileAtomically for a file made as it is written, so that it is never
// held whole in memory: `produce` hands each piece to the writer it gets and
// returns whether the file is complete. When it returns false (a piece could
// not be written, or it gave up: a cancel) nothing is renamed, the old file is
// left as it was and `error` is set (ECANCELED when no write failed).
bool WriteFileInPiecesAtomically(const std::filesystem::path& path,
                                 const std::function<bool(const PieceWriter&)>& produce, FileError* error);

// Copies the regular file `from` over `to` the same way (a backup kept before a
// file is replaced). A missing `from` copies nothing and succeeds; a directory,
// FIFO or device is refused unread, with the reason in `error`.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string* error = nullptr);
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to, FileError* error);

// The name of the file that a temporary file of WriteFileAtomically was made for
// ("his.xml" for "his.xml.tmp-a1B2c3"), or empty when `name` is no such file.
// A run killed while saving leaves one behind.
std::string_view SaveTemporaryTarget(std::string_view name);

// A path in `directory` named `stem` + `extension` that does not exist yet: the
// plain name, else stem-2, stem-3 ... Used for time-stamped files so that two in
// the same second never replace each other.
std::filesystem::path UniqueFilePath(const std::filesystem::path& directory, const std::string& stem,
                                     const std::string& extension);

}  // namespace mirelk
