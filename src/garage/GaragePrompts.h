// GaragePrompts: the look-around page, message boxes and the new-profile notice, the rating and
// follow prompt (it opens nothing outside the game) and the storage-permission windows.
#pragma once
#include <string>
#include "platform/core/Coroutine.h"

namespace mc {

class MainGarageManager;
class Node;

class GaragePrompts {
public:
    explicit GaragePrompts(MainGarageManager& g) : g_(g) {}

    void LookButton();
    void BackFromLook();
    void OpenMessage(const std::string& message);
    void MainWarning(const std::string& warningMessage);
    void CloseMessage();
    void DisableMessage();
    void CloseCareerCreatedParent();
    void DisableCareerCreatedParent();
    void OpenRatingPrompt();
    void EnyingButton();
    void NotEnyingButton();
    void ReviewButton();
    void FollowFromWindow();
    void AskForFollowing();
    void FollowFromWindowAsk();
    void DisableEnyingAsk();
    void DisableFollowAsk();
    // The storage permission: asked of the system (granted on desktops), counted when refused.
    static constexpr const char* kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
    static bool CheckPermissions();
    void AskPermission(int askTime);
    void PermissionDenied(int askedTime);
    void PermissionGranted();
    Coroutine PermissionGrantedCoroutine();

private:
    void fadeMainButtons(float from, float to);
    void swap(Node* in, Node* out);
    MainGarageManager& g_;
};

}  // namespace mc
