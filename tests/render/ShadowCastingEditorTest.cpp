// The shadow set-up utility: each setting changes only when its switch is on, for every renderer
// below the editor's node; applied once by a scene, it then leaves the object.
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShadowCastingEditor.h"

namespace mc {
namespace {

TEST(ShadowCastingEditor, SetsOnlyTheSwitchedSettingsOnEveryRendererBelow) {
    struct Case {
        bool editCast, cast, editReceive, receive;
        bool wantCast, wantReceive;  // for renderers that started casting and receiving
    };
    const Case cases[] = {
        {false, false, false, false, true, true},
        {true, false, false, false, false, true},
        {false, true, true, false, true, false},
        {true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        Engine::resetAll();
        Node* car = Node::create("Car");
        Node* body = Node::create("Body", car);
        Node* wheel = Node::create("Wheel", body);
        wheel->setActive(false);  // hidden parts are set too
        MeshRenderer* renderers[] = {car->addComponent<MeshRenderer>(),
                                     body->addComponent<MeshRenderer>(),
                                     wheel->addComponent<MeshRenderer>()};
        auto* editor = car->addComponent<ShadowCastingEditor>();
        editor->editCastingShadows = c.editCast;
        editor->castShadows = c.cast;
        editor->editReceivingShadows = c.editReceive;
        editor->receiveShadows = c.receive;
        ShadowCastingEditor::applyAndRemove(car);
        for (MeshRenderer* r : renderers) {
            EXPECT_EQ(r->castShadows, c.wantCast) << c.editCast << c.cast;
            EXPECT_EQ(r->receiveShadows, c.wantReceive) << c.editReceive << c.receive;
        }
        Engine::instance().runFrame(0.02f);
        EXPECT_EQ(car->getComponent<ShadowCastingEditor>(), nullptr);
    }
    Engine::resetAll();
}

}  // namespace
}  // namespace mc
