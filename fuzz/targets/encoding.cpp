// The encodings of files made elsewhere: whatever the bytes, the decoded text is
// strict UTF-8; UTF-8 passes unchanged; text that converts to GB18030 converts back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/encoding.h"
#include "fuzz_check.h"

using namespace mirelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string decoded = DecodeUtf8OrGb18030(bytes);
    FUZZ_CHECK(IsStrictUtf8(decoded));
    FUZZ_CHECK(IsStrictUtf8(Gb18030ToUtf8(bytes)));
    if (IsStrictUtf8(bytes)) {
        std::string_view expected = bytes;
        if (expected.substr(0, 3) == "\xEF\xBB\xBF") expected.remove_prefix(3);
        FUZZ_CHECK(decoded == expected);

        std::string gb;
        if (Utf8ToGb18030(bytes, gb)) FUZZ_CHECK(Gb18030ToUtf8(gb) == bytes);
    }
    return 0;
}
