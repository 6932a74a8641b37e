#pragma once
// Decimal text of scores, written and read the same way whatever the C locale
// of the process (a Qt application adopts the user's locale, which may write a
// decimal comma).

#include <cstdint>
#include <string>
#include <string_view>

namespace mirelk {

// Appends `value` rounded to two decimals, as "%.2f" writes it in the C locale.
void AppendFixed2(std::string& out, double value);
std::string Fixed2(double value);

// The number "%.2f" shows for `value`, in hundredths: 50.004 and 49.995 both show
// as "50.00" and give 5000. Lists compare and select rows by the number they
// show, so this is the key they use. Non-finite values give 0.
std::int64_t ShownHundredths(double value);

// Fixed notation with `decimals` digits after the point, as "%.*f" writes it in
// the C locale.
std::string FixedDecimals(double value, int decimals);

// A number text with its whole part grouped by thousands: "1234567" as
// "1,234,567", "-13418.9052" as "-13,418.9052". For the player's eyes (the
// window, tooltips), not for text that programs read back.
std::string GroupThousands(std::string_view number);
// 412300 as "412,300".
std::string GroupedNumber(long long value);

// The decimal number at the start of a text, as atof reads it: leading white
// space, an optional sign, digits with an optional fraction and exponent; 0 when
// the text does not start with a number ("输入错误", an empty cell).
double ReadLeadingDecimal(std::string_view text);

}  // namespace mirelk
