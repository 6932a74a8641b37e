/*
 * Keeps generated wheels as text files in the "wheels" folder and hands them back only after the
 * guarantee has been proved again. SavedWheelPath fixes the one name a wheel may have, and
 * OfferSavedWheels uses it to check each name it has parsed. Each file found that way goes through
 * LoadSavedWheel before its rows reach OfferGeneratedWheel. SaveWheel writes to whatever path it
 * is given, so a file is offered later only if that path came from SavedWheelPath.
 */
#include "screening/wheel_store.h"

#include <cstdio>

#include "core/fileio.h"
#include "screening/wheel_catalogue.h"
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
    // A file can read without faults and still miss the guarantee, for instance after a row was
    // deleted, so the proof decides.
    if (!ProveWheel(g, n, read.rows, read.rowCount).holds()) return std::nullopt;
    return std::move(read.rows);
}

int OfferSavedWheels(const std::filesystem::path& dataFolder, GameId game) {
    const std::filesystem::path folder = dataFolder / "wheels";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    const int k = WheelRowSize(game);
    const char* key = game == GameId::Dlt ? "dlt" : "ssq";
    int offered = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        char prefix[4] = {};
        int p = 0, t = 0, n = 0;
        char end = 0;
        if (std::sscanf(name.c_str(), "%3[a-z]-%d-%d-n%d.tx%c", prefix, &p, &t, &n, &end) != 5 || end != 't' ||
            std::string(prefix) != key)
            continue;
        const Guarantee g{k, p, t};
        // sscanf ignores whatever follows the last character it reads and accepts n without
        // padding. Rebuilding the path closes both gaps: "ssq-6-5-n8.txt" parses as n = 8, but its
        // proper name ends in "n08.txt", so it is skipped.
        if (!IsValidWheelSize(g, n) || SavedWheelPath(dataFolder, game, g, n) != entry.path()) continue;
        if (auto rows = LoadSavedWheel(entry.path(), g, n)) {
            OfferGeneratedWheel(g, n, std::move(*rows));
            ++offered;
        }
    }
    return offered;
}

bool SaveWheel(const std::filesystem::path& file, const Guarantee& g, int n, const std::vector<std::uint8_t>& rows,
               std::string_view note, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // create_directories also returns false when the folder already exists, so only ec tells a
    // failure.
    if (ec) {
        if (error) *error = FileErrorText(ec.value(), file.parent_path());
        return false;
    }
    return WriteFileAtomically(file, WheelText(g, n, rows, note), error);
}

}  // namespace mirelk
