#pragma once
// The real draw histories, shared by the core tests.

#include <filesystem>
#include <string>

#include "core/fileio.h"
#include "support/scratch_dir.h"

namespace mirelk::testing {

inline std::string RealHistoryText() {
    return ReadWholeFile(std::filesystem::path(MIRELK_TEST_DATA_DIR) / "ssq-history.txt").value();
}

// The real 大乐透 history, the bundled "dlt.xml".
inline std::string RealDltHistoryText() {
    return ReadWholeFile(std::filesystem::path(MIRELK_TEST_DATA_DIR) / "dlt-his.xml").value();
}

}  // namespace mirelk::testing
