// Asset names: the last segment of the resource path.
#include "platform/core/Asset.h"

namespace mc {

std::string Asset::name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace mc
