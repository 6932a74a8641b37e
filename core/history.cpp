#include "core/history.h"

#include <algorithm>

#include "core/encoding.h"
#include "core/fileio.h"
#include "core/text.h"
#include "core/text_reader.h"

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

// The numbers as they are kept: full-width digits and separators typed with an
// input method in their ASCII form, so every reader of the history (statistics,
// charts, the prize check's draw) and the single-byte file see plain numbers.
std::string StoredNumbers(std::string_view text) {
    std::string out = WithoutLineBreaks(text);
    return IsAscii(out) ? out : AsciiForms(out);
}

// Removes every byte order mark (UTF-8, UTF-16 of either order) at the start.
void DropLeadingMarks(std::string_view& text) {
    for (;;) {
        bool dropped = false;
        for (const std::string_view mark :
             {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFE\xFF"), std::string_view("\xFF\xFE")}) {
            if (text.substr(0, mark.size()) != mark) continue;
            text.remove_prefix(mark.size());
            dropped = true;
        }
        if (!dropped) return;
    }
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
    // A history saved as "Unicode" text by a Windows editor.
    std::string decoded;
    if (DecodeMarkedUtf16(content, decoded)) content = decoded;
    entries_.clear();
    // Every mark at the start: one left behind would begin the first issue, and
    // a save would write it where the next load drops it.
    DropLeadingMarks(content);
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
        // would put it at the start of the file, where the next load drops a
        // UTF-8 mark or reads a UTF-16 one as the file's encoding.
        if (lineNumber == 1) DropLeadingMarks(issue);
        const std::string_view numbersRaw = issue.empty() ? std::string_view{} : Tokenize(line, ":", pos);
        std::string numbers = StoredNumbers(numbersRaw);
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
    // Numbers already in their kept form (every import and merge) move in as they are.
    if (numbers.find_first_of("\r\n") == std::string::npos && IsAscii(numbers))
        entries_.push_back({std::move(issue), std::move(numbers)});
    else
        entries_.push_back({std::move(issue), StoredNumbers(numbers)});
}

void DrawHistory::Insert(int index, std::string issue, std::string numbers) {
    if (index < 0 || index > Count()) return;
    entries_.insert(entries_.begin() + index, {std::move(issue), StoredNumbers(numbers)});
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
