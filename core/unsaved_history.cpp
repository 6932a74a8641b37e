/*
 * Keeps a game's draws in a side file and later decides whether they are worth offering back. Both
 * directions load that file through one helper that accepts only a whole read, then compare its
 * entries with the history in hand. Examining changes nothing on disk, while writing may first
 * rename a differing file.
 */
#include "core/unsaved_history.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "core/fileio.h"

namespace mirelk {

namespace {
// The draws of the file when it reads whole.
std::optional<DrawHistory> ReadWhole(const std::filesystem::path& file, const GameDescription& game) {
    DrawHistory history(game);
    if (!history.LoadFile(file).Whole()) return std::nullopt;
    return history;
}
}  // namespace

std::string UnsavedHistoryFileName(const GameDescription& game) {
    return std::string(game.historyFileName) + ".unsaved";
}

std::optional<UnsavedHistoryOffer> ExamineUnsavedHistory(const std::filesystem::path& directory,
                                                         const DrawHistory& current) {
    const std::filesystem::path file = directory / UnsavedHistoryFileName(current.Game());
    const std::optional<DrawHistory> kept = ReadWhole(file, current.Game());
    if (!kept || kept->SameEntries(current)) return std::nullopt;
    UnsavedHistoryOffer offer;
    offer.draws = kept->Count();
    // With no draws the index would be -1, so the issue text stays empty.
    if (offer.draws > 0) offer.newestIssue = kept->IssueText(offer.draws - 1);
    struct stat info {};
    // A failed stat leaves the time at 0 and the offer still stands.
    if (::stat(file.c_str(), &info) == 0) offer.written = info.st_mtime;
    return offer;
}

HistoryFileReport WriteUnsavedHistory(const DrawHistory& history, const std::filesystem::path& directory, bool ownFile,
                                      std::filesystem::path* movedTo) {
    const std::string name = UnsavedHistoryFileName(history.Game());
    const std::filesystem::path file = directory / name;
    struct stat info {};
    // lstat looks at the name itself, so even a dangling symbolic link counts as an existing file.
    if (!ownFile && ::lstat(file.c_str(), &info) == 0) {
        const std::optional<DrawHistory> earlier = ReadWhole(file, history.Game());
        // A file that does not read whole counts as different, so it is moved aside too.
        if (!earlier || !earlier->SameEntries(history)) {
            const std::filesystem::path aside = UniqueFilePath(directory, name, "");
            // If the move fails, nothing is saved and the earlier file stays in place.
            if (std::rename(file.c_str(), aside.c_str()) != 0) {
                HistoryFileReport report;
                report.ok = false;
                report.fileError = errno;
                report.statusText = FileErrorText(errno, file);
                report.diagnostic = report.statusText;
                return report;
            }
            if (movedTo) *movedTo = aside;
        }
    }
    return history.SaveFile(file);
}

}  // namespace mirelk
