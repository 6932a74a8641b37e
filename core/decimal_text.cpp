#include "core/decimal_text.h"

#include <charconv>
#include <cmath>

namespace mirelk {

namespace {
// Large enough for any double in fixed notation with two decimals.
constexpr int kFixedBufferSize = 400;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

void AppendFixed2(std::string& out, double value) {
    char buffer[kFixedBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    out.append(buffer, result.ptr);
}

std::string Fixed2(double value) {
    std::string out;
    AppendFixed2(out, value);
    return out;
}

std::string FixedDecimals(double value, int decimals) {
    char buffer[kFixedBufferSize + 32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    return std::string(buffer, result.ptr);
}

std::string GroupThousands(std::string_view number) {
    const size_t first = number.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::string(number);
    size_t end = first;
    while (end < number.size() && number[end] >= '0' && number[end] <= '9') ++end;
    std::string out(number.substr(0, first));
    for (size_t i = first; i < end; ++i) {
        if (i > first && (end - i) % 3 == 0) out += ',';
        out += number[i];
    }
    out += number.substr(end);
    return out;
}

std::string GroupedNumber(long long value) { return GroupThousands(std::to_string(value)); }

std::int64_t ShownHundredths(double value) {
    if (!std::isfinite(value)) return 0;
    const double scaled = value * 100.0;
    // Away from a rounding tie the product's own rounding error (far below 0.001
    // for these magnitudes) cannot change the nearest integer.
    if (std::fabs(scaled) < 1e12) {
        const double nearest = std::nearbyint(scaled);
        if (std::fabs(scaled - nearest) < 0.499) return static_cast<std::int64_t>(nearest);
    }
    // Near a tie, or huge: let the exact decimal conversion decide.
    const std::string text = Fixed2(value);
    if (text.size() > 19) return value < 0 ? INT64_MIN : INT64_MAX;
    std::int64_t hundredths = 0;
    bool negative = false;
    for (char c : text) {
        if (c == '-')
            negative = true;
        else if (c >= '0' && c <= '9')
            hundredths = hundredths * 10 + (c - '0');
    }
    return negative ? -hundredths : hundredths;
}

double ReadLeadingDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        // from_chars would take a second sign; atof does not.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0.0;
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    // A number beyond the range of double leaves 0 here where atof would give
    // HUGE_VAL; no cell of these lists comes near.
    return negative ? -value : value;
}

}  // namespace mirelk
