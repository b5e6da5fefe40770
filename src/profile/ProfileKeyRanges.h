// The ranges of the profile's float keys (what each can mean), for Prefs::setFloat.
#pragma once

namespace mc {

void registerProfileKeyRanges();

}  // namespace mc
