#pragma once
// Flotage: a floating text (or number) that grows in, rises and fades out, then destroys itself.
// Floating texts are made from templates under the display's container (MainSceneUI.flotagesTrans)
// and kept, while they live, in the display's ExistingFlotages by the place they were made at.
//
// Templates the battle uses: "Flotage_Middle" (energy changes), "Flotage_RecoverPower",
// "Flotage_AddMoveEnergy", "Flotage_LevelUp" (no text).
#include <optional>
#include <string>
#include <string_view>

#include "battle/display/ui.h"
#include "platform/color.h"
#include "platform/content_template.h"
#include "platform/vec.h"

namespace cg {

class MainSceneUI;

class Flotage : public UI {
    CG_CLASS(Flotage, UI)
  public:
    Weak<UiText> flotageText;  // its first text, found when created
    float upDistancePerFrame = 0;
    float alphaMinusValuePerFrame = 0;
    // How far it rises at most, in world units (0: no limit): a number over a top-row piece must
    // stay on the board, not drift into the header where it reads as part of the header.
    float maxRiseDistance = 0;
    Vec2 scaleAddValuePerFrame{0.01f, 0.01f};
    bool isAppearStage = true;
    Vec3 startScale{1, 1, 1};
    Vec2 StartPosition{};

    ~Flotage() override;

    // Instantiates the template under the floating-text container at world (x, y), keeping its
    // depth, and sets its text to `content` when one is given (and its colour when one is given).
    // A template without a Flotage is refused with a warning (nullptr); without a display the text
    // is made at the scene root, with a warning.
    static Flotage* create(const Template& prefab, float x, float y, std::optional<std::string> content = {});
    static Flotage* create(const Template& prefab, float x, float y, std::string content, float r, float g,
                           float b, float a);
    // The same with the template found by name; a missing template is a warning (nullptr).
    static Flotage* create(std::string_view prefabName, float x, float y,
                           std::optional<std::string> content = {});
    static Flotage* create(std::string_view prefabName, float x, float y, std::string content, float r,
                           float g, float b, float a);
    // A number: "+n" in green for n > 0, "-n" in red for n < 0, "0" in black.
    static Flotage* createInt(std::string_view prefabName, float x, float y, int intValue);

    // The text, found on first use: this object's own or its first below it.
    UiText* FlotageText();

    static void describe(ClassBuilder<Flotage>& c);

  protected:
    void start() override;
    void fixedUpdate() override;

  private:
    static Flotage* make(const Template& prefab, float x, float y, const std::optional<std::string>& content,
                         const std::optional<Color>& color);
    static Flotage* make(std::string_view prefabName, float x, float y,
                         const std::optional<std::string>& content, const std::optional<Color>& color);

    Weak<MainSceneUI> book_;  // whose ExistingFlotages holds this text
    float alpha_ = 1;         // opacity of a floating text without a text
    float risen_ = 0;         // how far it has risen so far
    bool dying_ = false;
};

}  // namespace cg
