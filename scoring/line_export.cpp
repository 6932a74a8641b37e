/*
 * Saves ticket lines to a file named by the local time, or joins them into clipboard text. The
 * short ExportLinesToFile reads the clock and calls the long one, which picks a free path, writes
 * the file and words the status. Both outputs come from JoinLinesCrLf, so their bytes agree.
 */
#include "scoring/line_export.h"

#include <chrono>
#include <cstdio>

#include "core/fileio.h"
#include "scoring/input_lines.h"

namespace mirelk {

std::string ExportFileStem(const std::tm& localTime) {
    char name[96];  // room for six ints of any value
    // tm_year counts from 1900 and tm_mon from 0: 124 and 2 give "202403". Fixed widths make names
    // sort by time.
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
                  localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return name;
}

LineExportReport ExportLinesToFile(const std::filesystem::path& directory, const std::vector<std::string_view>& lines,
                                   const std::tm& localTime) {
    LineExportReport report;
    if (lines.empty()) {
        report.status = kNothingToExportStatus;
        return report;
    }
    report.path = UniqueFilePath(directory, ExportFileStem(localTime), ".txt");
    FileError error;
    report.ok = WriteFileAtomically(report.path, JoinLinesCrLf(lines), &error);
    // The failure says why (没有权限, 磁盘空间不足 …) beside the path.
    report.status = report.ok ? "结果已导出文件:" + report.path.string() : "创建文件失败:" + error.text;
    return report;
}

LineExportReport ExportLinesToFile(const std::filesystem::path& directory, const std::vector<std::string_view>& lines) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's struct, whereas std::localtime would use a buffer shared between threads.
    localtime_r(&now, &local);
    return ExportLinesToFile(directory, lines, local);
}

std::string ClipboardText(const std::vector<std::string_view>& lines) { return JoinLinesCrLf(lines); }

}  // namespace mirelk
