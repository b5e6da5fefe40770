// Internal to the core runtime: deep copy of a node tree for instantiate(); handle fields that
// point inside the copied tree are pointed at the copies, others are kept.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>
#include "platform/core/Object.h"

namespace mc {

class Node;
class Component;

class NodeCopier {
public:
    // Copies original (never as a template unless parent is one) under parent, or as a root.
    Node* copy(const Node* original, Node* parent);
    // Points every handle of the copied components that names an original at its copy.
    void remapHandles();

private:
    Node* copyNode(const Node* src, Node* parent);
    static uint64_t key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
    std::unordered_map<uint64_t, ObjectId> map_;
    std::vector<Component*> copies_;
};

}  // namespace mc
