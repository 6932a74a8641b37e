#pragma once
// Text encodings of files made elsewhere: strict UTF-8, else GB18030 (the
// "ANSI code page" of a Chinese Windows system).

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

}  // namespace mirelk
