// GarageWheelShop: the rims editor (every rim model previewed on the bike, rim size picking the
// tyre size) and the stance editor (camber and ride height), with their prices and storing.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Color.h"
#include "platform/core/Handle.h"

namespace mc {

class MainGarageManager;
class Node;
class Texture;

class GarageWheelShop {
public:
    explicit GarageWheelShop(MainGarageManager& g) : g_(g) {}

    static std::string getTireSizeID(int rimSizeLevel);
    static int getRimSizeLevel(const std::string& tireSizeID);

    void OpenRims();
    void OpenTuningStance();
    void LargerRimButton();
    void SmallerRimButton();
    void SetRimSize(const std::string& tireSizeID);
    void SetRimSizeSlider();
    void SetActiveRimSizeButtons();
    void InstantiateRims();
    void InstantiateTires();
    void SelectorArrow();
    void UpdateShowingRim();
    void storeRims();
    void storeStance();
    void closeRims();
    void closeStance();
    bool rimEditing = false;
    int currentRimSizeLevel = 3;
    std::string selectedTireSizeID;
    std::vector<Handle<Node>> showingRims;  // rim templates, in list order
    std::vector<std::string> rimIDs;
    // Pictures of the rim models for the editor's list (drawn once per rim colour).
    std::vector<std::shared_ptr<Texture>> rimPictures;
    Color rimPictureColor;
    void showRimPictures();
    std::vector<int> rimPrices;
    std::vector<std::vector<Handle<Node>>> previewRims;   // [model][wheel]
    std::vector<std::vector<Handle<Node>>> previewTires;  // [model][wheel]
    std::vector<std::string> tireIDs;

private:
    void destroyPreviews();
    Node* makeAt(const Node* tmpl, Node* anchor, bool right);
    MainGarageManager& g_;
};

}  // namespace mc
