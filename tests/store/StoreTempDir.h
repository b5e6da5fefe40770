// A fresh temporary folder per test, removed afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mc {

struct StoreTempDir {
    std::filesystem::path dir;
    StoreTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mcstore-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    ~StoreTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
};

}  // namespace mc
