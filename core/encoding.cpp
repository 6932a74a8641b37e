/*
 * Brings text of several encodings to UTF-8 and writes UTF-8 back as GB18030. DecodeTextFile tries
 * marked UTF-16, then strict UTF-8, then GB18030, which takes whatever is left. Decoding puts
 * U+FFFD where input cannot be read, while encoding to GB18030 stops and reports failure.
 */
#include "core/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace mirelk {

// Walks one character at a time; the lead byte sets the length and the range of the second byte,
// where overlong forms and surrogates show. Empty input passes.
bool IsStrictUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned lo = 0x80, hi = 0xBF;  // allowed range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0;  // overlong
            else if (c == 0xED)
                hi = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;  // overlong
            else if (c == 0xF4)
                hi = 0x8F;  // above U+10FFFF
        } else {
            return false;  // stray continuation byte, C0/C1 overlong lead, or F5..FF
        }
        // The lead and its extra bytes must all be present before any is read. E4 B8 at the end
        // leaves 2 bytes where extra is 2, so the cut character is refused.
        if (end - p <= extra) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += extra + 1;
    }
    return true;
}

namespace {
// Converts with iconv; on an invalid sequence either substitutes U+FFFD (decoding)
// or fails (encoding).
bool Convert(const char* to, const char* from, std::string_view in, std::string& out, bool substitute) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    // iconv takes a non-const pointer but does not write to the input.
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[4096];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, sizeof buffer - dstLeft);
        if (rc == static_cast<size_t>(-1)) {
            // The buffer is full, not the input bad: its content is already appended and src has
            // advanced, so the next round goes on from there.
            if (errno == E2BIG) continue;
            if (!substitute) {
                ok = false;
                break;
            }
            // Stands for one byte that cannot be read, including each byte of a sequence cut off
            // at the end. Skipping that byte guarantees progress, and resetting the state lets the
            // next byte start a character.
            out += "\xEF\xBF\xBD";
            ++src;
            --srcLeft;
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    ::iconv_close(cd);
    return ok;
}
}  // namespace

std::string Gb18030ToUtf8(std::string_view bytes) {
    std::string out;
    Convert("UTF-8", "GB18030", bytes, out, true);
    return out;
}

// On false the output may hold the part converted before the fault.
bool Utf8ToGb18030(std::string_view utf8, std::string& out) { return Convert("GB18030", "UTF-8", utf8, out, false); }

std::string DecodeUtf8OrGb18030(std::string_view bytes) {
    if (IsStrictUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return Gb18030ToUtf8(bytes);
}

namespace {
// U+671F takes three bytes: E0 | 6, 80 | 1C, 80 | 1F, that is E6 9C 9F. Surrogates are not checked
// here, so callers must replace them first.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

bool DecodeMarkedUtf16(std::string_view bytes, std::string& out) {
    if (bytes.size() < 2) return false;
    const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i])); };
    const bool little = byte(0) == 0xFF && byte(1) == 0xFE;
    const bool big = byte(0) == 0xFE && byte(1) == 0xFF;
    if (!little && !big) return false;
    const auto unit = [&](size_t i) { return little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1); };
    std::string text;
    // A first guess of 1.5 bytes per unit, between 1 for ASCII and 3 for Chinese; the string grows
    // past it when needed.
    text.reserve(bytes.size() / 2 * 3 / 2);
    size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2
                // below passes the low half.
                AppendUtf8(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), text);
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner is no character.
        AppendUtf8(u >= 0xD800 && u <= 0xDFFF ? kReplacement : u, text);
    }
    // An odd byte is left over at the end.
    if (i < bytes.size()) AppendUtf8(kReplacement, text);
    // Assigned at the end, so input without a mark leaves the caller's text alone.
    out = std::move(text);
    return true;
}

std::string DecodeTextFile(std::string_view bytes) {
    std::string text;
    if (DecodeMarkedUtf16(bytes, text)) return text;
    return DecodeUtf8OrGb18030(bytes);
}

}  // namespace mirelk
