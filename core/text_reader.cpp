/*
 * Prepares a typed line for the inline readers and words the reason when it is refused. Text with
 * non-ASCII bytes first has its wide forms rewritten, then the reader of the chosen game applies
 * its line rule. A line found short of numbers is scanned once more, so that a stray character can
 * be named as the cause.
 */
#include "core/text_reader.h"

#include <cstring>

namespace mirelk {

std::string_view LineRefusalText(LineRefusal refusal) {
    switch (refusal) {
        case LineRefusal::None: return {};
        case LineRefusal::TooFewNumbers: return "号码不足7个";
        case LineRefusal::RedOutOfRange: return "红球号码超出1-33";
        case LineRefusal::RepeatedRed: return "红球号码重复";
        case LineRefusal::BlueOutOfRange: return "蓝球号码超出1-16";
        case LineRefusal::UnknownCharacter: return "含有无法识别的字符";
        case LineRefusal::RepeatedBack: return "蓝球号码重复";
    }
    return {};
}

std::string_view LineRefusalText(LineRefusal refusal, GameId game) {
    if (game != GameId::Dlt) return LineRefusalText(refusal);
    switch (refusal) {
        case LineRefusal::RedOutOfRange: return "前区号码超出1-35";
        case LineRefusal::RepeatedRed: return "前区号码重复";
        case LineRefusal::BlueOutOfRange: return "后区号码超出1-12";
        case LineRefusal::RepeatedBack: return "后区号码重复";
        default: return LineRefusalText(refusal);
    }
}

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

void AppendAsciiForms(std::string_view text, std::string& out) {
    out.reserve(out.size() + text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A wide form takes three bytes, so the last two bytes of the text cannot start one;
        // copying them as they are keeps memcmp inside the text.
        if (static_cast<unsigned char>(c) < 0x80 || i + 3 > text.size()) {
            out += c;
            ++i;
            continue;
        }
        char ascii = 0;
        for (const WideForm& form : kWideForms) {
            if (std::memcmp(form.bytes, text.data() + i, 3) == 0) {
                ascii = form.ascii;
                break;
            }
        }
        if (ascii != 0) {
            out += ascii;
            i += 3;
        } else {
            out += c;
            // Other characters are copied byte by byte. In valid UTF-8 their later bytes cannot
            // match a form, since each form begins with a lead byte.
            ++i;
        }
    }
}

std::string AsciiForms(std::string_view text) {
    std::string out;
    AppendAsciiForms(text, out);
    return out;
}

namespace {

bool HoldsUnknownCharacter(std::string_view line) {
    for (const char& c : line)
        if (text_reader::ClassOf(&c) == text_reader::kOther) return true;
    return false;
}

}  // namespace

TicketRead ReadTicketLine(std::string_view line) {
    std::string normalized;
    if (!IsAscii(line)) {
        AppendAsciiForms(line, normalized);
        // The view now points into normalized, which must therefore outlive the read and the scan
        // below.
        line = normalized;
    }
    TicketRead read = text_reader::ReadNormalizedLine(line.data(), line.data() + line.size());
    // In "01x02 03 04 05 06 07" the first token reads as 1 and its rest is skipped, leaving six
    // numbers; the x turns the reason into UnknownCharacter.
    if (read.refusal == LineRefusal::TooFewNumbers && HoldsUnknownCharacter(line))
        read.refusal = LineRefusal::UnknownCharacter;
    return read;
}

LineRefusal TicketLineRefusal(std::string_view line) { return ReadTicketLine(line).refusal; }

TicketRead ReadDltTicketLine(std::string_view line) {
    std::string normalized;
    if (!IsAscii(line)) {
        AppendAsciiForms(line, normalized);
        line = normalized;
    }
    // Front and back repeats are tracked apart, so "01 05 12 20 28 05 09" is accepted although 05
    // appears in both zones.
    TicketRead read = text_reader::ReadNormalizedDltLine(line.data(), line.data() + line.size());
    if (read.refusal == LineRefusal::TooFewNumbers && HoldsUnknownCharacter(line))
        read.refusal = LineRefusal::UnknownCharacter;
    return read;
}

}  // namespace mirelk
