// Named operations: each component type lists the operations that buttons, sliders, tween ends,
// trigger volumes, broadcast messages and the automation runner may call by name.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include "platform/core/Value.h"

namespace mc {

// Lets a caller that holds only a Component& and an Args list run a member function of a concrete
// type by name. The add overloads wrap the function in a lambda that casts the component and
// passes the arguments through convert; find returns the stored callable for the caller to run.
class Component;

class Operations {
public:
    using Invoker = std::function<void(Component&, const Args&)>;

    template <class T>
    void add(const char* name, void (T::*fn)()) {
        // The cast is unchecked, so the component passed in must really be a T. Adding a name
        // again replaces its earlier entry.
        table_[name] = [fn](Component& c, const Args&) { (static_cast<T&>(c).*fn)(); };
    }
    template <class T, class A>
    void add(const char* name, void (T::*fn)(A)) {
        // A missing argument becomes a default Value, and extra ones are ignored.
        table_[name] = [fn](Component& c, const Args& a) {
            (static_cast<T&>(c).*fn)(convert<std::decay_t<A>>(a.empty() ? Value() : a[0]));
        };
    }
    template <class T, class A, class B>
    void add(const char* name, void (T::*fn)(A, B)) {
        table_[name] = [fn](Component& c, const Args& a) {
            (static_cast<T&>(c).*fn)(convert<std::decay_t<A>>(a.size() > 0 ? a[0] : Value()),
                                     convert<std::decay_t<B>>(a.size() > 1 ? a[1] : Value()));
        };
    }
    void addRaw(const char* name, Invoker fn) { table_[name] = std::move(fn); }

    const Invoker* find(std::string_view name) const;
    bool empty() const { return table_.empty(); }

    template <class X>
    static X convert(const Value& v) {
        // bool must be tested first because it also counts as an integral type.
        if constexpr (std::is_same_v<X, bool>)
            return v.asBool();
        else if constexpr (std::is_integral_v<X>)
            return static_cast<X>(v.asInt());
        else if constexpr (std::is_floating_point_v<X>)
            return static_cast<X>(v.asFloat());
        else if constexpr (std::is_same_v<X, std::string>)
            return v.asString();
        else
            return X{};
    }

private:
    std::unordered_map<std::string, Invoker> table_;
};

}  // namespace mc
