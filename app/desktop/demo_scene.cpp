/*
 * Builds a small scene to click and drag in: a floor grid with movable pieces, a header, a row of
 * cards and a hidden pause panel. buildDemoScene makes the root, camera and controller, then lets
 * buildBoard and buildInterface fill in the objects, using box and text to place things in world
 * units. After that the behaviours act by themselves, through pointer callbacks and a per-frame
 * update. The figures shown are fixed texts with no game state behind them.
 */
#include "demo_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/pointer_input.h"
#include "platform/sprite_renderer.h"

namespace cg::desktop {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x3E5A4A is 62, 90, 74 and becomes about 0.243,
// 0.353, 0.290.
constexpr Color hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr Color kFloorLight = hex(0x3E5A4A);
constexpr Color kFloorDark = hex(0x33493D);
constexpr Color kFloorFlash = hex(0x9AD8A8);
constexpr Color kPanel = hex(0x2A3142);
constexpr Color kWhite = hex(0xF4F1E8);
constexpr Color kMuted = hex(0xA9B1C4);

// A floor that flashes when clicked.
class DemoFloor : public Behaviour, public PointerHandler {
  public:
    // The colour to fade back to; buildBoard sets it to the sprite's own.
    Color restColour;
    float flash = 0;
    // A click during a fade starts it again at full strength.
    void onPointerClick(const PointerEvent&) override { flash = 1; }

  protected:
    void update() override {
        if (flash <= 0) return;
        // Falls by 2.5 a second, so a flash lasts 0.4 seconds. The clamp makes the last step land
        // on exactly 0, where mix returns restColour itself; from then on update leaves the sprite
        // alone.
        flash = std::max(0.0f, flash - Engine::get().deltaTime() * 2.5f);
        auto* sprite = gameObject().getBehaviour<SpriteRenderer>();
        // Goes from a at flash 0 to b at flash 1: halfway between 0.2 and 0.6 is 0.4.
        auto mix = [&](float a, float b) { return a + (b - a) * flash; };
        sprite->color = {mix(restColour.r, kFloorFlash.r), mix(restColour.g, kFloorFlash.g),
                         mix(restColour.b, kFloorFlash.b), 1};
    }
};

// A piece that follows the pointer while dragged and settles on the nearest floor.
class DemoPiece : public Behaviour, public PointerHandler {
  public:
    // Where the piece stood when pressed, to return to after a drop outside the grid.
    Vec3 home;
    void onPointerDown(const PointerEvent&) override {
        home = gameObject().position();
        // Holds for the length of the drag; onPointerUp assigns the layer for a resting piece.
        sprite().sortingLayerName = "Top";
    }
    void onDrag(const PointerEvent& e) override { gameObject().setPosition({e.position.x, e.position.y, 0}); }
    void onPointerUp(const PointerEvent& e) override {
        sprite().sortingLayerName = "NotFloor";
        // Cells are centred on whole numbers, so rounding finds the nearest: a drop at (2.4, 3.6)
        // lands on (2, 4). The bounds are tested after rounding, which still accepts -0.4 as
        // column 0.
        float x = std::round(e.position.x), y = std::round(e.position.y);
        bool onGrid = x >= 0 && x < kDemoColumns && y >= 0 && y < kDemoRows;
        gameObject().setPosition(onGrid ? Vec3{x, y, 0} : home);
    }

  private:
    // Needs a SpriteRenderer on the same object; buildBoard adds one to each piece.
    SpriteRenderer& sprite() { return *gameObject().getBehaviour<SpriteRenderer>(); }
};

// A floating number that rises and fades, then starts again.
class DemoFlotage : public Behaviour {
  public:
    // Lowest point of the rise, in world units; update derives the position from it each frame, so
    // errors do not add up.
    Vec3 start;
    float age = 0;
    static constexpr float kLife = 1.6f;

  protected:
    void update() override {
        age += Engine::get().deltaTime();
        if (age > kLife) age = 0;
        float t = age / kLife;
        gameObject().setPosition({start.x, start.y + 0.6f * t, 0});
        // Opaque for the first 60% of its life, then fading evenly to 0: at t = 0.8 alpha is 0.5.
        gameObject().getBehaviour<UiText>()->color.a = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    }
};

// The back key opens and closes the pause panel.
class DemoController : public Behaviour {
  public:
    // Weak, so a destroyed panel reads as null and the press is simply used up.
    Weak<GameObject> pausePanel;

  protected:
    void update() override {
        // Takes all presses waiting in this frame, each flipping the panel, so two in one frame
        // cancel out.
        while (Engine::get().pointer().takeBackPress())
            if (GameObject* panel = pausePanel.get()) panel->setActive(!panel->activeSelf());
    }
};

GameObject& box(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color colour) {
    GameObject& o = parent.createChild(std::move(name));
    Vec3 parentScale = parent.lossyScale();
    // Divides by the parent's scale because scales multiply down the tree: the 3.6 wide window
    // inside the 5.4 wide pause panel gets 0.667. A parent scaled to 0 has no valid answer here.
    o.setLocalScale({size.x / parentScale.x, size.y / parentScale.y, 1});  // size in world units
    o.setPosition({at.x, at.y, 0});
    o.addBehaviour<UiImage>().color = colour;
    return o;
}

// A text child placed at a world position; not scaled by its parent.
UiText& text(GameObject& parent, std::string value, Vec2 at, int fontSize, Color colour) {
    GameObject& o = parent.createChild("Text");
    Vec3 parentScale = parent.lossyScale();
    // Undoes the parent's scale: under a piece scaled 0.8 the text gets 1.25, which comes out as
    // 1, so font sizes mean the same everywhere.
    o.setLocalScale({1 / parentScale.x, 1 / parentScale.y, 1});
    o.setPosition({at.x, at.y, 0});
    auto& t = o.addBehaviour<UiText>();
    t.text = std::move(value);
    t.fontSize = fontSize;
    t.color = colour;
    return t;
}

struct PieceLook {
    const char* name;
    int power;
    Color colour;
    // Grid column and row, which are also the world position, since cells are one unit apart.
    Vec2i cell;
};

void buildBoard(GameObject& board) {
    for (int y = 0; y < kDemoRows; ++y)
        for (int x = 0; x < kDemoColumns; ++x) {
            GameObject& floor = board.createChild("Floor_" + std::to_string(x) + "_" + std::to_string(y));
            floor.setPosition({static_cast<float>(x), static_cast<float>(y), 0});
            // A little under the spacing of 1, which leaves a gap of 0.06 between tiles.
            floor.setLocalScale({0.94f, 0.94f, 1});
            auto& sprite = floor.addBehaviour<SpriteRenderer>();
            sprite.sprite = "Floor";
            sprite.sortingLayerName = "Floor";
            // Checkerboard: an odd sum of column and row is dark, so (1, 0) is dark and (0, 0)
            // light.
            sprite.color = (x + y) % 2 ? kFloorDark : kFloorLight;
            floor.addBehaviour<Collider>();
            // Read after the sprite's colour is set, so that a flash fades back to the tile's own
            // shade.
            floor.addBehaviour<DemoFloor>().restColour = sprite.color;
        }
    const PieceLook pieces[] = {
        {"战士", 5, hex(0x3A7BD5), {1, 0}},   {"弓手", 3, hex(0x3A7BD5), {3, 0}},
        {"神殿", 2, hex(0x5E8C6A), {2, 1}},   {"面包", 1, hex(0xE0B040), {0, 2}},
        {"史莱姆", 4, hex(0xD64545), {2, 4}}, {"骷髅兵", 6, hex(0xD64545), {4, 5}},
        {"宝箱", 0, hex(0x9B6BD1), {1, 5}},
    };
    for (const PieceLook& p : pieces) {
        GameObject& piece = board.createChild(p.name);
        piece.setPosition({static_cast<float>(p.cell.x), static_cast<float>(p.cell.y), 0});
        piece.setLocalScale({0.8f, 0.8f, 1});
        auto& sprite = piece.addBehaviour<SpriteRenderer>();
        sprite.sprite = p.name;
        sprite.color = p.colour;
        piece.addBehaviour<Collider>();
        piece.addBehaviour<DemoPiece>();
        Vec2 at{static_cast<float>(p.cell.x), static_cast<float>(p.cell.y)};
        // Placed after the piece has its position and scale, because text works out its local
        // scale from the parent's at that moment.
        text(piece, p.name, {at.x, at.y + 0.12f}, 24, kWhite);
        text(piece, std::to_string(p.power), {at.x, at.y - 0.2f}, 22, hex(0xFFE08A));
        if (p.power == 0) piece.setLocalRotation(-8);  // the chest stands askew
    }
    GameObject& rising = board.createChild("Flotage");
    auto& flotageText = rising.addBehaviour<UiText>();
    flotageText.text = "+2";
    flotageText.fontSize = 28;
    flotageText.color = hex(0x7CF08A);
    // Update sets the object's position from this, so none is given when it is created.
    rising.addBehaviour<DemoFlotage>().start = {1, 0.5f, 0};
}

void buildInterface(GameObject& ui, DemoController& controller) {
    ui.addBehaviour<Canvas>();
    // The outer edges lie half a cell beyond the first and last centres: five columns would span
    // -0.5 to 4.5 with the centre at 2. The header is laid out from these edges and so follows the
    // grid's size.
    const float left = -0.5f, right = kDemoColumns - 0.5f, centreX = (left + right) / 2;
    const float top = kDemoRows - 0.5f;

    // Header: stage title, health, wave, energies and coins.
    GameObject& header = box(ui, "Header", {centreX, top + 0.95f}, {5.3f, 1.7f}, kPanel);
    text(header, "演示关卡 · 第一章", {centreX, top + 1.5f}, 30, kWhite);
    text(header, "生命 3", {left + 0.75f, top + 0.95f}, 24, hex(0xFF8A8A));
    text(header, "波次 1/5", {right - 0.8f, top + 0.95f}, 24, kWhite);
    text(header, "行动力 3/3", {left + 0.95f, top + 0.45f}, 22, hex(0x8AC8FF));
    text(header, "移动力 2", {centreX, top + 0.45f}, 22, hex(0x8AF0C8));
    text(header, "铜币 12", {right - 0.75f, top + 0.45f}, 22, hex(0xF0C060));

    // The hand: one card per column, and the next-turn button.
    const char* cards[] = {"火球", "治疗", "护盾", "弓手", "战士"};
    const int costs[] = {2, 1, 1, 2, 3};
    // Both arrays are indexed by column, so they must hold at least kDemoColumns entries.
    for (int x = 0; x < kDemoColumns; ++x) {
        float cx = static_cast<float>(x);
        GameObject& card =
            box(ui, std::string("Card_") + cards[x], {cx, -1.18f}, {0.88f, 0.95f}, hex(0x4A4F6A));
        card.addBehaviour<Collider>();
        // The card's name and cost are given in world positions, not relative to the card, so
        // moving the card's row means changing these heights too.
        text(card, cards[x], {cx, -1.05f}, 24, kWhite);
        text(card, "费用 " + std::to_string(costs[x]), {cx, -1.42f}, 17, kMuted);
    }
    GameObject& button = box(ui, "NextTurnButton", {centreX, -2.02f}, {2.2f, 0.44f}, hex(0xC4683A));
    button.addBehaviour<Collider>();
    text(button, "下一回合  +3", {centreX, -2.02f}, 22, kWhite);

    // The pause panel, hidden until the back key.
    GameObject& pause = box(ui, "StopPanel", {centreX, 2.5f}, {5.4f, 9.6f}, hex(0x000000, 0.6f));
    pause.addBehaviour<Collider>();  // takes the pointer while shown
    GameObject& card = box(pause, "Window", {centreX, 2.6f}, {3.6f, 2.2f}, kPanel);
    text(card, "暂停", {centreX, 3.1f}, 40, kWhite);
    text(card, "按 Esc 继续", {centreX, 2.25f}, 22, kMuted);
    // Hidden only once its contents are complete; the controller needs the pointer to show it
    // again.
    pause.setActive(false);
    controller.pausePanel = &pause;
}

}  // namespace

void buildDemoScene(Scene& scene) {
    GameObject& root = scene.createRoot("Demo");
    GameObject& cameraObject = root.createChild("Camera");
    // Centred on the columns, whose centres run from 0 to kDemoColumns - 1.
    cameraObject.setPosition({(kDemoColumns - 1) / 2.0f, 2.5f, 0});
    cameraObject.addBehaviour<Camera>().worldHeight = 9.6f;
    // Made before the interface, because buildInterface stores the pause panel in it.
    auto& controller = root.addBehaviour<DemoController>();
    buildBoard(root.createChild("Board"));
    buildInterface(root.createChild("Interface"), controller);
}

}  // namespace cg::desktop
