#pragma once
// Writing chosen ticket lines, as typed, to a new export file or as clipboard
// text: UTF-8, each line followed by CR LF.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirelk {

inline constexpr const char* kClipboardDoneStatus = "结果已放入剪贴板";
// An export with no line to write writes no file.
inline constexpr const char* kNothingToExportStatus = "没有要导出的投注，没有写入文件。";

// "%04d%02d%02d%02d%02d%02d" from a local time: the name of an export file
// without its ".txt".
std::string ExportFileStem(const std::tm& localTime);

struct LineExportReport {
    bool ok = false;
    std::filesystem::path path;  // the file written, or the one that could not be
    std::string status;  // "结果已导出文件:<path>", "创建文件失败:<reason>：<path>" or kNothingToExportStatus
};

// Writes the lines to "<stem>.txt" in `directory`, named from `localTime`. A file
// of that name already there (two exports in one second) is kept: the new file
// takes the next free name "<stem>-2.txt", "<stem>-3.txt", ... No lines: no file,
// and the status says there was nothing to export.
LineExportReport ExportLinesToFile(const std::filesystem::path& directory, const std::vector<std::string_view>& lines,
                                   const std::tm& localTime);
// The same named from the local time now.
LineExportReport ExportLinesToFile(const std::filesystem::path& directory, const std::vector<std::string_view>& lines);

// The bytes put on the clipboard: the lines, each followed by CR LF. The page
// then shows kClipboardDoneStatus.
std::string ClipboardText(const std::vector<std::string_view>& lines);

}  // namespace mirelk
