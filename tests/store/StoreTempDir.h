// A fresh temporary folder per test, removed afterwards, and a fingerprint of everything in it
// (names, kinds, sizes, modes, modification times and contents) to show a folder untouched.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace mc {

struct StoreTempDir {
    std::filesystem::path dir;
    StoreTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mcstore-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    ~StoreTempDir() {
        std::error_code ec;
        // Folders a test made read-only are opened again so that they can be removed.
        for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            if (e.is_directory(ec)) chmod(e.path().c_str(), 0755);
        chmod(dir.c_str(), 0755);
        std::filesystem::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    std::map<std::string, std::string> fingerprint() const {
        std::map<std::string, std::string> out;
        std::error_code ec;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
            struct stat st {};
            lstat(e.path().c_str(), &st);
            std::ostringstream f;
            f << st.st_mode << " " << st.st_size << " " << st.st_mtim.tv_sec << "."
              << st.st_mtim.tv_nsec;
            if (S_ISREG(st.st_mode)) {
                std::ifstream in(e.path(), std::ios::binary);
                f << " " << in.rdbuf();
            }
            out[std::filesystem::relative(e.path(), dir).string()] = f.str();
        }
        return out;
    }
};

}  // namespace mc
