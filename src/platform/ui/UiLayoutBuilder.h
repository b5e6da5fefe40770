// UiLayoutBuilder: turns the JSON of one layout into a template node tree (private to the UI
// module; the format is described in LayoutFormat.md).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/JsonReader.h"

namespace mc {

class Node;
struct UiBinding;

class UiLayoutBuilder {
public:
    // The template root, or nullptr (one log line) when the text is not a valid layout.
    static Node* build(std::string_view json, const std::string& source);

private:
    explicit UiLayoutBuilder(const JsonReader& reader) : reader_(reader) {}
    Node* node(const JsonValue& j, Node* parent);
    void common(const JsonValue& j, Node& n);
    void widgetFields(const JsonValue& j, Node& n);
    void typeFields(const std::string& type, const JsonValue& j, Node& n, Node*& childParent);
    void selectableFields(const JsonValue& j, Node& n, class Selectable& s);
    void binding(const JsonValue& j, const char* key, UiBinding& b);
    // A reference by name to a node of this layout, resolved once the tree is built.
    template <class T>
    void reference(const JsonValue& j, const char* key, T& handle);
    void warn(const std::string& what) const;

    const JsonReader& reader_;  // every problem goes to its messages
    Node* root_ = nullptr;
    std::vector<std::function<void()>> links_;
};

}  // namespace mc
