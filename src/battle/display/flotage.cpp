/*
 * Makes short-lived texts that grow, then fade, drifting upward meanwhile, and finally destroy
 * themselves. The create overloads all end in the make that takes a template, which places the
 * object, fills in text and colour, and enters it in the display's book of floating texts. start
 * shrinks the object to a tenth of its width and height, and fixedUpdate grows it past full size
 * before the fade begins. The destructor removes the book entry under StartPosition, so that value
 * must stay as it was when the entry was made.
 */
#include "battle/display/flotage.h"

#include <algorithm>

#include "battle/display/main_scene_ui.h"
#include "core/resource_loader.h"
#include "core/utility/display.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Flotage)

void Flotage::describe(ClassBuilder<Flotage>& c) {
    c.field("upDistancePerFrame", &Flotage::upDistancePerFrame)
        .field("alphaMinusValuePerFrame", &Flotage::alphaMinusValuePerFrame)
        .field("maxRiseDistance", &Flotage::maxRiseDistance)
        .field("scaleAddValuePerFrame", &Flotage::scaleAddValuePerFrame)
        .privateField("flotageText", &Flotage::flotageText)
        .privateField("isAppearStage", &Flotage::isAppearStage)
        .privateField("StartPosition", &Flotage::StartPosition);
}

Flotage::~Flotage() {
    // book_ is a weak link: it is empty when the display went first or when the text was made
    // without one, and then there is no entry to remove.
    if (MainSceneUI* book = book_.get()) book->ExistingFlotagesMap().remove(StartPosition, *this);
}

UiText* Flotage::FlotageText() {
    // The text is searched for on first use and then kept. A search that finds nothing isn't
    // remembered, so the next call tries again.
    if (!flotageText && hasGameObject()) flotageText = gameObject().getBehaviourInChildren<UiText>(true);
    return flotageText.get();
}

Flotage* Flotage::create(const Template& prefab, float x, float y, std::optional<std::string> content) {
    return make(prefab, x, y, content, std::nullopt);
}

Flotage* Flotage::create(const Template& prefab, float x, float y, std::string content, float r, float g,
                         float b, float a) {
    return make(prefab, x, y, content, Color{r, g, b, a});
}

Flotage* Flotage::create(std::string_view prefabName, float x, float y, std::optional<std::string> content) {
    return make(prefabName, x, y, content, std::nullopt);
}

Flotage* Flotage::create(std::string_view prefabName, float x, float y, std::string content, float r, float g,
                         float b, float a) {
    return make(prefabName, x, y, content, Color{r, g, b, a});
}

Flotage* Flotage::createInt(std::string_view prefabName, float x, float y, int intValue) {
    return make(prefabName, x, y, Utility::getANumberAndItsSign(intValue),
                Utility::getColorOfANumber(intValue));
}

Flotage* Flotage::make(std::string_view prefabName, float x, float y,
                       const std::optional<std::string>& content, const std::optional<Color>& color) {
    // An unknown name costs a warning and a null result, so callers have to be ready for nullptr.
    const Template* prefab = ResourceLoader::getPrefabNoWarning(prefabName);
    if (!prefab) {
        log::warn("floating text template {} not found", prefabName);
        return nullptr;
    }
    return make(*prefab, x, y, content, color);
}

Flotage* Flotage::make(const Template& prefab, float x, float y, const std::optional<std::string>& content,
                       const std::optional<Color>& color) {
    // Checked before instantiating, so a wrong template leaves no stray object behind and the
    // Flotage fetched below can be used without a null test.
    if (!prefab.component<Flotage>()) {
        log::warn("template {} is not a floating text (it has no Flotage)", prefab.name());
        return nullptr;
    }
    MainSceneUI* ui = MainSceneUI::Single();
    GameObject* container = ui ? ui->FlotagesTrans() : nullptr;
    if (!container)
        log::warn("no floating text container in the battle display: {} made at the scene root",
                  prefab.name());
    GameObject& object =
        container ? prefab.instantiate(*container) : prefab.instantiate(Engine::get().activeScene());
    Flotage* flotage = object.getBehaviour<Flotage>();
    // Only x and y are replaced; the depth the new object got from its template and parent is
    // kept.
    Vec3 at = object.position();
    object.setPosition({x, y, at.z});
    // The creation place serves as the book's key, because the object's own position changes as it
    // rises.
    flotage->StartPosition = {x, y};
    if (content) showText(flotage->FlotageText(), *content);
    if (color)
        if (UiText* text = flotage->FlotageText()) text->color = *color;
    if (ui) {
        // The link and the entry are set together, which lets the destructor find the right book.
        flotage->book_ = ui;
        ui->ExistingFlotagesMap().add(flotage->StartPosition, *flotage);
    }
    return flotage;
}

void Flotage::start() {
    UI::start();
    // The full scale is the target of the growth, so it has to be read before the object is
    // shrunk.
    startScale = gameObject().localScale();
    gameObject().setLocalScale({startScale.x / 10, startScale.y / 10, startScale.z});
    // Each of these steps drives a value toward an end test in fixedUpdate; at 0 or below, the
    // test may never be met. This only warns, and the text stays until something else destroys it.
    if (alphaMinusValuePerFrame <= 0 || scaleAddValuePerFrame.x <= 0 || scaleAddValuePerFrame.y <= 0)
        log::warn("floating text {} never fades out (its grow or fade step is not above 0)",
                  gameObject().name());
}

void Flotage::fixedUpdate() {
    // Destruction has already been requested, so a further step must neither move the text nor
    // request it again.
    if (dying_) return;
    GameObject& self = gameObject();
    if (isAppearStage) {
        Vec3 s = self.localScale();
        s.x += scaleAddValuePerFrame.x;
        s.y += scaleAddValuePerFrame.y;
        self.setLocalScale(s);
        // Both axes must be strictly past full size. From 0.1 with a step of 0.2 and a full scale
        // of 1, the fifth step reaches 1.1 and ends the growth. The overshoot is kept, and an axis
        // that arrives first goes on growing until the other is there too.
        if (s.x > startScale.x && s.y > startScale.y) isAppearStage = false;
    } else {
        float alpha;
        if (UiText* text = FlotageText()) {
            text->color.a -= alphaMinusValuePerFrame;
            alpha = text->color.a;
        } else {
            // Without a text there is no colour to fade, so a private counter runs down instead
            // and the object still comes to its end.
            alpha_ -= alphaMinusValuePerFrame;
            alpha = alpha_;
        }
        if (alpha <= 0) {
            dying_ = true;
            Engine::get().destroy(self);
        }
    }
    float rise = upDistancePerFrame;
    // The last step is cut to what is left: with a maximum of 1, 0.95 already risen and a step of
    // 0.1, the rise is 0.05, and 0 from then on. A maximum of 0 or less sets no limit. Growth and
    // fade go on after the rise has stopped.
    if (maxRiseDistance > 0) rise = std::clamp(maxRiseDistance - risen_, 0.0f, rise);
    risen_ += rise;
    Vec3 p = self.position();
    self.setPosition({p.x, p.y + rise, p.z});
}

}  // namespace cg
