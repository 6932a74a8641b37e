#pragma once
// The environment that decides the user's data folder, set for one scope and
// put back after it, so no test reads or writes the user's own folder.

#include <cstdlib>
#include <optional>
#include <string>

namespace mirelk::test {

class DataFolderEnvironment {
public:
    // HOME and XDG_DATA_HOME set to `home` and `dataHome`; an empty text unsets one.
    DataFolderEnvironment(const std::string& home, const std::string& dataHome)
        : home_(Get("HOME")), dataHome_(Get("XDG_DATA_HOME")) {
        Set("HOME", home);
        Set("XDG_DATA_HOME", dataHome);
    }
    ~DataFolderEnvironment() {
        Set("HOME", home_.value_or(""));
        Set("XDG_DATA_HOME", dataHome_.value_or(""));
    }
    DataFolderEnvironment(const DataFolderEnvironment&) = delete;
    DataFolderEnvironment& operator=(const DataFolderEnvironment&) = delete;

    // No folder at all: a command without --history has none to look in.
    static DataFolderEnvironment None() { return {"", ""}; }

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const std::string& value) {
        if (value.empty())
            ::unsetenv(name);
        else
            ::setenv(name, value.c_str(), 1);
    }
    std::optional<std::string> home_, dataHome_;
};

}  // namespace mirelk::test
