#include "core/history_chart.h"

#include "core/text.h"

namespace mirelk {

std::vector<ChartMark> ChartMarks(std::string_view numbersText) {
    std::vector<ChartMark> marks;
    if (!ParseTicketLine(numbersText)) return marks;
    int pos = 0;
    for (int k = 0; k <= kRedsPerTicket; ++k) {
        const std::string_view token = Tokenize(numbersText, kTokenSeparators, pos);
        const int value = ParseNumber(token);
        const bool blue = k == kRedsPerTicket;
        marks.push_back({blue ? BlueCellLeft(value) : RedCellLeft(value), blue, token});
    }
    return marks;
}

}  // namespace mirelk
