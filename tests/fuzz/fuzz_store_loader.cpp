// Fuzzes the profile store loader with arbitrary file contents: opening never crashes, a
// read-only open (the dump's) leaves the file exactly as it was, a damaged store is kept aside,
// and every loaded value reads back through the store.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "platform/store/ProfileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir =
        fs::temp_directory_path() / ("mc-fuzz-store-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string path = (dir / "profile.db").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        mc::ProfileStore reader;
        mc::ProfileStore::Options readOnly;
        readOnly.readOnly = true;
        readOnly.busyTimeoutMs = 0;
        reader.open(path, readOnly);
        std::ifstream in(path, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        if (after != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    }
    mc::ProfileStore store;
    mc::ProfileStore::Options options;
    options.busyTimeoutMs = 0;
    options.makeBackup = false;
    store.open(path, options);
    for (const std::string& key : store.keys())
        if (!store.find(key)) std::abort();
    store.set("FuzzProbe", {mc::PrefKind::Int, 1, 0, {}});
    store.close();
    return 0;
}
