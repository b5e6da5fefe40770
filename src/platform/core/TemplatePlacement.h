// Template placement for scene builders: a template loaded by resource path and placed in the
// scene in one call.
#pragma once
#include <string>
#include "platform/core/Node.h"

namespace mc {

// A copy of the template at `path` under parent (a scene root when null); null when the path
// has no template (the loader logged it).
Node* placeTemplate(const std::string& path, Node* parent = nullptr);

// The same, unless parent (or the scene roots) already holds a node named like the template's
// root; the copy keeps that name. Returns the placed or the existing node, null without one.
Node* placeTemplateOnce(const std::string& path, Node* parent = nullptr);

}  // namespace mc
