// QuestionMarkButton: explanations on request.
#include "garage/QuestionMarkButton.h"
#include "garage/ClickBinding.h"
#include "platform/ui/Label.h"
#include "profile/TheManager.h"

namespace mc {

// Shows the shared question box with this button's own text on a click, which awake binds to
// OnClick.
void QuestionMarkButton::awake() { onButtonClick(this, &QuestionMarkButton::OnClick); }

void QuestionMarkButton::OnClick() {
    Node* parent = questionParent.get();
    if (!parent) return;
    // The box is made active before its fade is requested.
    parent->setActive(true);
    TheManager::AlphaTweener(parent);
    if (Label* l = questionLabel.get()) l->setText(explanation);
}

}  // namespace mc
