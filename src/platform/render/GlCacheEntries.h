// Shared housekeeping of the GPU caches (meshes, textures): entries keyed by their source asset,
// dropped once the asset is gone.
#pragma once

namespace mc {

// Releases and erases every entry whose source asset expired. Map values have a weak `source`.
template <class Map, class Release>
void purgeExpiredEntries(Map& entries, Release release) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace mc
