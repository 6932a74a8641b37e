#include "core/history.h"

#include <algorithm>

#include "core/fileio.h"
#include "core/text.h"

namespace mirelk {

namespace {
HistoryFileReport FailedReport(const FileError& error) {
    HistoryFileReport report;
    report.ok = false;
    report.fileError = error.code;
    report.statusText = error.text;
    report.diagnostic = kOpenFailedDiagnostic + report.statusText;
    return report;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}
}  // namespace

HistoryFileReport DrawHistory::Load(const std::filesystem::path& directory) {
    return LoadFile(directory / kHistoryFileName);
}

HistoryFileReport DrawHistory::LoadFile(const std::filesystem::path& file) {
    FileError error;
    const auto content = ReadBoundedFile(file, kMaxHistoryFileBytes, &error);
    if (!content) return FailedReport(error);
    return LoadText(*content);
}

HistoryFileReport DrawHistory::LoadText(std::string_view content) {
    HistoryFileReport report;
    entries_.clear();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Every mark at the start: one left behind would begin the first issue, and
    // a save would write it where the next load drops it.
    while (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) content.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        const std::string_view line = content.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        int pos = 0;
        std::string_view issue = Tokenize(line, ":", pos);
        // Nor does the first issue begin with one after leading colons: a save
        // would put it at the start of the file, where the next load drops it.
        while (lineNumber == 1 && issue.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            issue.remove_prefix(kByteOrderMark.size());
        const std::string_view numbersRaw = issue.empty() ? std::string_view{} : Tokenize(line, ":", pos);
        std::string numbers = WithoutLineBreaks(numbersRaw);
        if (issue.empty() || numbers.empty() || !ParseTicketLine(numbers)) {
            report.messageBox = kHistoryFormatError;
            report.malformedLine = lineNumber;
            break;
        }
        entries_.push_back({std::string(issue), std::move(numbers)});
    }
    return report;
}

std::string DrawHistory::ToText() const {
    std::string out;
    out.reserve(entries_.size() * 32);
    for (const auto& entry : entries_) {
        // A colon or line break inside a field would split the line differently when
        // the file is read back, so they are written as spaces.
        for (char c : entry.issue) out += (c == ':' || c == '\r' || c == '\n') ? ' ' : c;
        out += ':';
        for (char c : entry.numbers) out += (c == ':' || c == '\r' || c == '\n') ? ' ' : c;
        out += "\r\n";
    }
    return out;
}

HistoryFileReport DrawHistory::Save(const std::filesystem::path& directory) const {
    return SaveFile(directory / kHistoryFileName);
}

HistoryFileReport DrawHistory::SaveFile(const std::filesystem::path& file) const {
    FileError error;
    if (!WriteFileAtomically(file, ToText(), &error)) return FailedReport(error);
    return {};
}

void DrawHistory::Append(std::string issue, std::string numbers) {
    entries_.push_back({std::move(issue), WithoutLineBreaks(numbers)});
}

void DrawHistory::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    entries_.erase(entries_.begin() + index);
}

Ticket DrawHistory::NumbersAt(int index) const { return ParseSevenNumbers(NumbersText(index)); }

std::optional<Ticket> DrawHistory::DrawAt(int index) const { return ParseTicketLine(NumbersText(index)); }

int DrawHistory::FindIssue(std::string_view issue) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (IssueText(i) == issue) return i;
    return -1;
}

}  // namespace mirelk
