// The tokenizer, the number parse and the seven-number line rule: tokens never
// hold a separator, and a ticket formatted with any separators parses back to
// itself.
#include <cstddef>
#include <cstdint>

#include "core/text.h"
#include "fuzz_check.h"

using namespace mirelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);

    // Tokenize moves this cursor itself and sets it to -1 once nothing is left, so the loop
    // carries no position of its own.
    int pos = 0;
    std::size_t tokenBytes = 0;
    for (;;) {
        const std::string_view token = Tokenize(text, kTokenSeparators, pos);
        if (token.empty()) break;
        FUZZ_CHECK(token.find_first_of(kTokenSeparators) == std::string_view::npos);
        // Tokens are views into the input, not copies, so both ends must lie within the text's own
        // memory.
        FUZZ_CHECK(token.data() >= text.data() && token.data() + token.size() <= text.data() + text.size());
        tokenBytes += token.size();
        (void)ParseNumber(token);
    }
    // An empty token may only mean the end of the text. Stopping at two adjacent separators would
    // leave the cursor elsewhere and the rest unread.
    FUZZ_CHECK(pos == -1);
    // Text handed out twice could push this sum past the input length.
    FUZZ_CHECK(tokenBytes <= text.size());

    (void)ParseSevenNumbers(text);
    const auto ticket = ParseTicketLine(text);
    if (!ticket) return 0;
    for (int number = 0; number < kNumberSeparatorCount; ++number) {
        for (int redBlue = 0; redBlue < kRedBlueSeparatorCount; ++redBlue) {
            const Separators separators{number, redBlue};
            const std::string formatted = FormatTicket(*ticket, separators);
            // The buffer is compared by the returned length, so nothing here relies on a
            // terminating zero.
            char buffer[kFormattedTicketMax];
            const int length = FormatTicketTo(*ticket, separators, buffer);
            FUZZ_CHECK(std::string_view(buffer, static_cast<std::size_t>(length)) == formatted);
            const auto back = ParseTicketLine(formatted);
            FUZZ_CHECK(back.has_value() && *back == *ticket);
        }
    }
    return 0;
}
