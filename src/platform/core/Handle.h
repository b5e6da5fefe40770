// Handle<T>: a reference to a node or component that reads as missing once the target is
// destroyed. Components declare their handle fields once (visitHandles) so that copying a
// template tree can point them at the copies.
#pragma once
#include <vector>
#include "platform/core/Object.h"

namespace mc {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
    T* get() const { return id_ ? static_cast<T*>(Object::lookup(id_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    ObjectId id() const { return id_; }
    ObjectId& rawId() { return id_; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

// Visits every handle field of a component (for copy remapping and checks).
class HandleVisitor {
public:
    virtual ~HandleVisitor() = default;
    virtual void visit(ObjectId& id) = 0;

    template <class T>
    void operator()(Handle<T>& h) {
        visit(h.rawId());
    }
    template <class T>
    void operator()(std::vector<Handle<T>>& list) {
        for (auto& h : list) visit(h.rawId());
    }
    template <class T, std::size_t N>
    void operator()(Handle<T> (&arr)[N]) {
        for (auto& h : arr) visit(h.rawId());
    }
    template <class... F>
    void all(F&... fields) {
        ((*this)(fields), ...);
    }
};

}  // namespace mc

// Inside a component: MC_HANDLES(carObject, wheels) declares its handle fields once.
#define MC_HANDLES(...) \
    void visitHandles(::mc::HandleVisitor& v) override { v.all(__VA_ARGS__); }
