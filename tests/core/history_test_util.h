#pragma once
// The real draw history, shared by the core tests.

#include <filesystem>
#include <string>

#include "core/fileio.h"
#include "support/scratch_dir.h"

namespace mirelk::testing {

inline std::string RealHistoryText() {
    return ReadWholeFile(std::filesystem::path(MIRELK_TEST_DATA_DIR) / "ssq-history.txt").value();
}

}  // namespace mirelk::testing
