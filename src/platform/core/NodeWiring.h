// Scene wiring by name: points handle fields at the nodes (or their components) that a built
// scene names exactly like the fields, logging each one that is missing.
#pragma once
#include <string>
#include <string_view>
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace mc::wiring {

// The node below root named `name`, or null (logged as missing).
inline Node* named(Node* root, const std::string& name) {
    Node* n = root ? root->findDeep(name) : nullptr;
    if (!n) Log::missing("scene node \"" + name + "\"");
    return n;
}

inline void wireOne(Node* root, const std::string& name, Handle<Node>& field) {
    field = named(root, name);
}

// A component field takes the component of its type on the node of that name.
template <class T>
void wireOne(Node* root, const std::string& name, Handle<T>& field) {
    Node* n = named(root, name);
    T* c = n ? n->getComponent<T>() : nullptr;
    if (n && !c) Log::missing("component on \"" + name + "\"");
    field = c;
}

// Takes the next field name off a comma-separated list of field expressions ("m.a, p->b"):
// the text after the last '.' or '->' of the next entry.
inline std::string nextFieldName(std::string_view& list) {
    const size_t comma = list.find(',');
    std::string_view entry = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    if (const size_t dot = entry.find_last_of(".>"); dot != std::string_view::npos)
        entry.remove_prefix(dot + 1);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    return std::string(entry);
}

// Wires each field to the node named like it; `names` is the fields' spelling, in order.
template <class... F>
void wireByName(Node* root, std::string_view names, F&... fields) {
    (wireOne(root, nextFieldName(names), fields), ...);
}

}  // namespace mc::wiring

// MC_WIRE(root, owner.fieldA, owner.fieldB, ...): each handle field is wired to the node below
// root that bears the field's name.
#define MC_WIRE(root, ...) ::mc::wiring::wireByName(root, #__VA_ARGS__, __VA_ARGS__)
