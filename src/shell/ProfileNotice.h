// ProfileNotice: the on-screen notice for what the profile store's open found, in the
// interface language ("" when the profile opened as it should).
#pragma once
#include <string>
#include "platform/store/ProfileStore.h"

namespace mc {

class ProfileNotice {
public:
    static std::string text(ProfileStore::Outcome outcome);
    // Saving failed during the run (the game keeps trying).
    static std::string saveFailedText();
};

}  // namespace mc
