// Base of every scene object and component: a stable id in the object table, so that handles
// can tell a live object from a destroyed one without holding pointers into it.
#pragma once
#include <cstdint>

namespace mc {

struct ObjectId {
    uint32_t index = 0;  // 0 means "none"
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&);             // a copy gets a fresh id
    Object& operator=(const Object&);  // keeps its own id
    ObjectId id() const { return id_; }
    // True once destroy() was requested; the object stays usable until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    // The live object with this id, or nullptr when it was destroyed (or never existed).
    static Object* lookup(ObjectId id);

private:
    friend class Engine;
    friend class Node;
    friend class Lifecycle;
    ObjectId id_;
    bool destroyRequested_ = false;
};

}  // namespace mc
