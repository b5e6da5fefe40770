// MenuPickups: the operations of the world's pickups and volumes — restart zones, diamonds,
// collectible items, the locked-map sign, speed-camera information, shop entrances, no-gravity
// zones, cash, double-score and repair pickups, crash smoke — their overlays' hide operations
// and the one-shot effect sounds of the drive.
#pragma once
#include <memory>
#include <string>
#include "freeroam/MenuPart.h"
#include "platform/core/Coroutine.h"

namespace mc {

class AudioClip;
class AudioSource;
class HandleVisitor;

class MenuPickups final : public MenuPart {
public:
    Handle<Node> fastEventObject;  // the speed camera whose information is shown
    Handle<Node> crashFinishedSmoke;
    Handle<Node> gravitySoundObject;
    CoroutineHandle gravityCo;
    std::shared_ptr<AudioClip> gravityUpClip, gravityDownClip;
    std::shared_ptr<AudioClip> boxImpactClip;   // "Audios/BoxImpact", loaded on first use
    std::shared_ptr<AudioClip> smallCrashClip;  // "Audios/SmallCrash", loaded on first use
    std::shared_ptr<AudioClip> crashClip;       // "Audios/Crash", loaded on first use
    Handle<AudioSource> effectAudioSource;      // one-shot effect sounds (box impact ...)
    Handle<Node> diamondCollectParent;
    Handle<Node> diamondCollectPivot;
    Handle<Node> diamondVortex;
    Handle<Node> mapCollectedParent;
    Handle<Node> mapCollectedBackground;
    Handle<Node> lockedMapParent;
    Handle<Node> fastEventInfoParent;
    Handle<Node> shopEnterParent;
    Handle<Node> shopEnterPivot;
    Handle<Node> shopSceneOpenerButton;  // carries the entrance's SceneOpenerButton
    Handle<Node> gravityEffect;
    Handle<Node> generalCashParent;
    Handle<Node> generalCashPivot;
    Handle<Node> doubleScoreEffect;
    Handle<Node> repairedEffect;
    Handle<Node> tireCollectedEffect;
    Handle<Node> crashedWarningParent;

    void visitHandles(HandleVisitor& v);
    // Plays a one-shot effect; a clip not loaded yet is loaded from `path` first (none: silence).
    void playEffect(std::shared_ptr<AudioClip>& clip, const char* path, float volume = 1);

    // ---- Operations ----
    void RestartZone(Node* point);
    void GeneralItem(std::string itemType, std::string itemID);
    void MapCollected();
    void DiamondCollect(std::string diamondID);
    void LockedMapInfo(std::string mapName);
    void DisableLockedMapInfo();
    void EventInfo(Node* eventPropertiesObject);
    void ShopTrigger(std::string shopName, bool stayingInside);
    void EnterNoGravityZone();
    void ExitNoGravityZone();
    void GeneralCash(int cash);
    void DoubleScoreTrigger(Node* trigger);
    void RepairCarTrigger(Node* trigger);
    void DisableEffects();
    void CrashedCarFinished();
    void RepairCar();
    void DisableGeneralCash();
    void DisableMapCollected();
    void DisableDiamond();
    void DisableGravityEffect();

private:
    Coroutine restartSequence(Handle<Node> point);
    Coroutine gravitySequence();
};

}  // namespace mc
