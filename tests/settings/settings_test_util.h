/*
 * Gives a test a temporary directory of its own that lives as long as the object: the constructor
 * creates it, files are written and read by name inside it, and the destructor removes the whole
 * tree.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/fileio.h"

namespace mirelk::testing {

class ScratchDir {
public:
    ScratchDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("mirelk-ini-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the test run.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const { return ReadWholeFile(path_ / name).value_or("<missing>"); }

private:
    std::filesystem::path path_;
};

}  // namespace mirelk::testing
