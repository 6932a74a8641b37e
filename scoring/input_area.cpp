/*
 * Works out the effect of each input-area command without touching the page: the commands return
 * an InputUpdate for the caller to apply, and nothing is kept here between calls. A command that
 * cannot go ahead returns through Refused; otherwise it builds the new text, counts its lines and
 * returns through AppliedInput.
 */
#include "scoring/input_area.h"

#include <cerrno>
#include <cstring>

#include "core/encoding.h"
#include "core/fileio.h"
#include "core/text.h"
#include "scoring/input_lines.h"

namespace mirelk {

namespace {

// Only the status is set; the count and pick N stay 0, so the caller must look at applied before
// using them.
InputUpdate Refused(std::string status) {
    InputUpdate update;
    update.status = std::move(status);
    return update;
}

// The fixed form of a random ticket, whatever separators the user chose.
constexpr Separators kRandomTicketSeparators{0, 2};  // space, "+"

}  // namespace

// Halving rounds down: 7 lines give pick N 3, and 1 line gives 0. Half of the lines is within the
// limit of PickRefusal for every count, so the proposed N is not refused.
InputUpdate AppliedInput(std::string text, int lineCount, std::string status) {
    InputUpdate update;
    update.applied = true;
    update.text = std::move(text);
    update.lineCount = lineCount;
    update.pickN = lineCount / 2;
    update.status = std::move(status);
    return update;
}

std::string NumberStatus(const char* before, long long number, const char* after) {
    return before + std::to_string(number) + after;
}

InputUpdate InputTextChanged(std::string_view text, int storedLineCount) {
    return LineCountChanged(CountInputLines(text), storedLineCount);
}

InputUpdate LineCountChanged(int lineCount, int storedLineCount) {
    // With the count unchanged the update is not applied, so editing within a line leaves a pick N
    // the user typed.
    if (lineCount == storedLineCount) return {};
    // The text field stays empty because the input already holds the edit; only the count, pick N
    // and status are new.
    return AppliedInput({}, lineCount, NumberStatus("共输入", lineCount, "个单式投注"));
}

InputUpdate RandomTickets(int count, TicketRandom& random) {
    if (count > kRandomTicketsMax) return Refused("单式最多1000，大于1000还不如买复式。");
    // An empty N field reads as 0: nothing to make, and the input stays.
    if (count <= 0) return Refused(kRandomCountMissing);
    std::string text;
    char line[kFormattedTicketMax];
    for (int i = 0; i < count; ++i) {
        text.append(line, static_cast<size_t>(FormatTicketTo(random.RandomTicket(), kRandomTicketSeparators, line)));
        text += "\r\n";
    }
    return AppliedInput(std::move(text), count, NumberStatus("共随机", count, "个单式投注"));
}

std::string PickRefusal(int lineCount, int pickN) {
    // With 1000 lines N may be 1000; with 1001 lines it may be at most 500.
    if (lineCount <= kPickFewLinesMax) {
        if (pickN > lineCount) return NumberStatus("N输入过大，最大为", lineCount, "");
    } else if (pickN > lineCount / 2) {
        return NumberStatus("数据量大于1000，N最大为", lineCount / 2, "");
    }
    return {};
}

InputUpdate PickLines(std::string_view text, int pickN, TicketRandom& random) {
    const std::vector<std::string_view> lines = SplitInputLines(text);
    const int lineCount = static_cast<int>(lines.size());
    // This must come before the draw: it ensures that no more positions are asked for than there
    // are lines.
    if (std::string refusal = PickRefusal(lineCount, pickN); !refusal.empty()) return Refused(std::move(refusal));

    std::vector<std::string_view> chosen;
    for (int position : random.DistinctPositions(pickN, lineCount))
        chosen.push_back(lines[static_cast<size_t>(position)]);
    const int kept = static_cast<int>(chosen.size());
    return AppliedInput(JoinLinesCrLf(chosen), kept, NumberStatus("已从输入中随机选出", pickN, "个投注"));
}

InputUpdate FilterLines(std::string_view text, const ConditionFilter& filter) {
    std::vector<std::string_view> kept;
    ForEachInputLine(text, [&](std::string_view line) {
        // A line that does not parse is dropped as well. Only the reds reach the filter, so no
        // other part of the ticket decides.
        const auto ticket = ParseTicketLine(line);
        if (ticket && PassesFilter(filter, ticket->reds)) kept.push_back(line);
    });
    const int count = static_cast<int>(kept.size());
    return AppliedInput(JoinLinesCrLf(kept), count, NumberStatus("过滤后共", count, "个投注"));
}

InputUpdate ClearInput() { return AppliedInput({}, 0, {}); }

InputUpdate ImportTicketFile(const std::filesystem::path& file) {
    FileError error;
    const auto bytes = ReadBoundedFile(file, kMaxInputTextBytes, &error);
    if (!bytes) {
        InputUpdate update = Refused(error.text);
        update.diagnostic = "文件打开失败: " + update.status;
        return update;
    }
    std::string text = DecodeTextFile(*bytes);
    if (text.size() > kMaxInputTextBytes) {
        // The GB18030 text grew past the bound once decoded.
        InputUpdate update = Refused(FileErrorText(EFBIG, file));
        update.diagnostic = "文件打开失败: " + update.status;
        return update;
    }
    // Counted before the text is moved into the update.
    const int count = CountInputLines(text);
    return AppliedInput(std::move(text), count, NumberStatus("共导入", count, "个单式投注"));
}

}  // namespace mirelk
