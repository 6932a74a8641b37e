#include "screening/wheel_store.h"

#include <cstdio>

#include "core/fileio.h"
#include "screening/wheel_file.h"
#include "screening/wheel_proof.h"

namespace mirelk {

namespace {
// A wheel file of the data folder is at most this big (C(35, 6) rows would be 30 MB).
constexpr std::size_t kMaxSavedWheelBytes = std::size_t{64} << 20;
}  // namespace

std::filesystem::path SavedWheelPath(const std::filesystem::path& dataFolder, GameId game, const Guarantee& g, int n) {
    char name[48];
    std::snprintf(name, sizeof name, "%s-%d-%d-n%02d.txt", ForGame(game, "ssq", "dlt"), g.p, g.t, n);
    return dataFolder / "wheels" / name;
}

std::optional<std::vector<std::uint8_t>> LoadSavedWheel(const std::filesystem::path& file, const Guarantee& g, int n) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const std::optional<std::string> text = ReadBoundedFile(file, kMaxSavedWheelBytes);
    if (!text) return std::nullopt;
    WheelFileRows read = ReadWheelText(*text, n, g.k, 0);
    if (!read.faults.empty() || read.numbers) return std::nullopt;
    if (!ProveWheel(g, n, read.rows, read.rowCount).holds()) return std::nullopt;
    return std::move(read.rows);
}

bool SaveWheel(const std::filesystem::path& file, const Guarantee& g, int n, const std::vector<std::uint8_t>& rows,
               std::string_view note, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        if (error) *error = FileErrorText(ec.value(), file.parent_path());
        return false;
    }
    return WriteFileAtomically(file, WheelText(g, n, rows, note), error);
}

}  // namespace mirelk
