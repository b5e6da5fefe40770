// Lookup in a component type's table of named operations.
#include "platform/core/Operations.h"

namespace mc {

const Operations::Invoker* Operations::find(std::string_view name) const {
    auto it = table_.find(std::string(name));
    return it == table_.end() ? nullptr : &it->second;
}

}  // namespace mc
