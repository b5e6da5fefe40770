// QuestionMarkButton: a "?" button that opens a short explanation in the shared question box.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Label;
class Node;

class QuestionMarkButton final : public Component {
    MC_COMPONENT(QuestionMarkButton)
public:
    std::string explanation;
    Handle<Node> questionParent;
    Handle<Label> questionLabel;
    MC_HANDLES(questionParent, questionLabel)
    void awake() override;
    void OnClick();
};

}  // namespace mc
