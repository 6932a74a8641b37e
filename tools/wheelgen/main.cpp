// mirelk_wheelgen: writes the sixty wheel tables (screening/wheel_data.cpp) and
// their coverage report (docs/wheels.md). Run offline only; see README.md.

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_builder.h"
#include "one_wheel.h"
#include "output_files.h"
#include "screening/wheel_check.h"
#include "shipped_mode.h"
#include "text.h"

namespace {

using mirelk::WheelGuarantee;

// The table must keep every shape rule and its guarantee before it is written.
void Verify(const wheelgen::BuiltCase& built) {
    // Each mask is unpacked lowest bit first: countr_zero finds the position and row & (row - 1)
    // clears it, so 0b1011111 becomes 1, 2, 3, 4, 5, 7, ascending and 1-based.
    std::vector<std::uint8_t> data;
    for (wheelgen::Mask row : built.rows)
        for (; row != 0; row &= row - 1) data.push_back(static_cast<std::uint8_t>(std::countr_zero(row) + 1));
    const int rows = static_cast<int>(built.rows.size());
    // The table is handed the raw buffer of data, so data must be complete here and must not be
    // resized until both checks are done.
    const mirelk::WheelTable table{built.guarantee, built.n, rows, data.data()};
    const std::string fault = mirelk::FindWheelShapeFault(table);
    if (!fault.empty()) throw std::runtime_error(wheelgen::Concat("table ", wheelgen::Str(built.n), ": ", fault));
    if (mirelk::CountSatisfiedSubsets(built.guarantee, built.n, data.data(), rows) !=
        mirelk::WheelSubsetTotal(built.guarantee, built.n))
        throw std::runtime_error(wheelgen::Concat("table ", wheelgen::Str(built.n), " does not keep its guarantee"));
}

// The generated-tables part of docs/wheels.md, kept as the shipped mode wrote it.
std::string ShippedDocPart(const std::string& root) {
    // A report that does not exist yet reads as empty text, finds no marker and yields an empty
    // part, so a first run still works.
    std::ifstream file(wheelgen::Concat(root, "/docs/wheels.md"), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string doc = text.str();
    const std::size_t at = doc.find(wheelgen::kShippedDocMarker);
    // The cut starts at the marker itself and one newline is put before it, so repeated runs do
    // not pile up blank lines.
    return at == std::string::npos ? std::string() : wheelgen::Concat("\n", doc.substr(at));
}

}  // namespace

int main(int argc, char** argv) {
    // Both modes check their own argument counts, so they branch off before the argc test below. A
    // source root really named "wheel" has to be passed as "./wheel".
    if (argc > 1 && std::string(argv[1]) == "wheel") return wheelgen::RunOneWheel(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "shipped") return wheelgen::RunShipped(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: %s <source root>\n  writes <root>/screening/wheel_data.cpp and <root>/docs/wheels.md\n"
                     "       %s wheel K P T N SECONDS SEED\n"
                     "       %s shipped <source root> <folder of generated rows>\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    try {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        // Tables are collected first and written after the loops: an exception from BuildCase or
        // Verify reaches the catch with both output files still untouched.
        std::vector<wheelgen::BuiltCase> cases;
        for (int gi = 0; gi < mirelk::kWheelGuaranteeCount; ++gi) {
            for (int n = mirelk::kWheelMinReds; n <= mirelk::kWheelMaxReds; ++n) {
                const auto caseStart = Clock::now();
                cases.push_back(wheelgen::BuildCase(static_cast<WheelGuarantee>(gi), n));
                Verify(cases.back());
                std::printf("guarantee %d  n %2d  rows %5zu  cover %5d  %7.2f s  %s\n", gi, n, cases.back().rows.size(),
                            cases.back().coverRows, std::chrono::duration<double>(Clock::now() - caseStart).count(),
                            cases.back().method.c_str());
                // Flushed per table so that progress shows at once even when standard output is a
                // pipe or a file.
                std::fflush(stdout);
            }
        }
        wheelgen::WriteFileAtomically(wheelgen::Concat(root, "/screening/wheel_data.cpp"),
                                      wheelgen::RenderDataSource(cases));
        // ShippedDocPart reads the old report while the arguments are evaluated, before the call
        // replaces that file. Writing first would lose the shipped part.
        wheelgen::WriteFileAtomically(wheelgen::Concat(root, "/docs/wheels.md"),
                                      wheelgen::Concat(wheelgen::RenderReport(cases), ShippedDocPart(root)));
        std::printf("all tables written in %.1f s\n", std::chrono::duration<double>(Clock::now() - start).count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wheelgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
