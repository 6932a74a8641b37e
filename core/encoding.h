#pragma once
// Text encodings of files made elsewhere: UTF-16 with a byte-order mark,
// strict UTF-8, else GB18030 (the "ANSI code page" of a Chinese Windows system).

#include <string>
#include <string_view>

namespace mirelk {

// True when `bytes` is well-formed UTF-8: no overlong forms, no stray
// continuation bytes, no surrogates, nothing above U+10FFFF.
bool IsStrictUtf8(std::string_view bytes);

// GB18030 bytes to UTF-8; undecodable bytes become U+FFFD.
std::string Gb18030ToUtf8(std::string_view bytes);
// UTF-8 to GB18030; returns false when the text cannot be converted.
bool Utf8ToGb18030(std::string_view utf8, std::string& out);

// Strict UTF-8 as it is, otherwise decoded as GB18030. A leading UTF-8 byte
// order mark is dropped.
std::string DecodeUtf8OrGb18030(std::string_view bytes);

// UTF-16 that begins with its byte-order mark (FF FE little-endian, FE FF
// big-endian: what Windows saves as "Unicode" text) to UTF-8 without the mark;
// a lone surrogate or a final odd byte becomes U+FFFD. False, with `out`
// untouched, when the bytes do not begin with such a mark.
bool DecodeMarkedUtf16(std::string_view bytes, std::string& out);

// The text of a file made elsewhere (imported tickets, scheme files): marked
// UTF-16, else strict UTF-8, else GB18030.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace mirelk
