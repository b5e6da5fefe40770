// The object table: every live Object has a slot (index + generation); a destroyed object's slot
// gets a new generation, so old ids look up as nullptr.
#include "platform/core/Object.h"
#include <vector>

namespace mc {

namespace {
struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};
// The table lives for the whole program (never destroyed), so objects that static caches free
// during exit still find it.
std::vector<Slot>& slots() {
    static auto* s = new std::vector<Slot>(1);  // slot 0 is "none"
    return *s;
}
std::vector<uint32_t>& freeList() {
    static auto* f = new std::vector<uint32_t>();
    return *f;
}

ObjectId allocate(Object* o) {
    auto& s = slots();
    uint32_t index;
    if (!freeList().empty()) {
        index = freeList().back();
        freeList().pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].ptr = o;
    return {index, s[index].generation};
}
}  // namespace

Object::Object() : id_(allocate(this)) {}
Object::Object(const Object&) : id_(allocate(this)) {}
Object& Object::operator=(const Object&) { return *this; }

Object::~Object() {
    auto& s = slots();
    if (id_.index < s.size() && s[id_.index].ptr == this) {
        s[id_.index].ptr = nullptr;
        ++s[id_.index].generation;
        if (s[id_.index].generation == 0) s[id_.index].generation = 1;
        freeList().push_back(id_.index);
    }
}

Object* Object::lookup(ObjectId id) {
    auto& s = slots();
    if (id.index == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.ptr : nullptr;
}

}  // namespace mc
