// GaragePaintShop: the paint, metal, vinyl, LED and window-tint editors of the customisation
// page, their prices, the confirmation and what each confirmed change stores; the stock look of
// a bike and its LED state.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mc {

class MainGarageManager;
class Material;
class Node;
class Texture;

class GaragePaintShop {
public:
    explicit GaragePaintShop(MainGarageManager& g) : g_(g) {}

    // The paint or metal list: its buttons slide in as the customisation buttons slide out.
    void openPartList(const char* buttons, Node* pivot, Node* parent, const char* level);
    void OpenPaint();
    void OpenMetal();
    // One part editor: which material, which stored suffix ("Body", "Rim" ...), viewpoint,
    // base price and name.
    void openPartPaint(const std::shared_ptr<Material>& target, const char* part, float rotY,
                       float x, float y, float z, float rotX, int basePrice, const char* name);
    void openPartMetal(const std::shared_ptr<Material>& target, const char* part, bool full,
                       float rotY, float x, float y, float z, int metalPrice, const char* name);
    void OpenVinyls();
    // family: "Camouflage", "Plain", "Colorful".
    void openVinylFamily(const std::string& family);
    void OpenLeds();
    void OpenWindowTint();
    void ConfirmationAskCustomization();
    void ApplyChanges();
    void SelectorArrow();
    void UpdateShowingTexture();
    void DisableSelectorArrow();
    void UpdateMaterials();
    void UpdateCarLeds();
    void MetalSwatch(float r, float gr, float b, float metallic, int priceMultiplier);
    void SoftnessChanged(float v);
    void TintChanged(float v);
    void makeDots(int count);
    // Slides the dots so that entry index sits at the marker.
    void moveDots(int index);
    void placeDots(int index);
    void destroyDots();
    void showInstall(bool on);

    std::vector<std::string> currentTextureNames;
    std::vector<std::shared_ptr<Texture>> currentShowingTextures;
    std::string currentFamily;
    std::string currentPart;  // stored suffix part of the open paint or metal editor
    std::shared_ptr<Material> currentTarget;

private:
    // Opens a colour-editor menu ("Leds", "WindowTint"): the customisation buttons slide out.
    void openColorMenu(const char* menu);
    void storeColorEdit(const char* part, bool fromSwatch);
    MainGarageManager& g_;
};

}  // namespace mc
