// A template asset frees its node tree with it (templates are outside every scene).
#include "platform/core/Template.h"

namespace mc {

Template::~Template() { delete root_; }

}  // namespace mc
