/*
 * Writes a small set of UI templates into a temporary directory, loads them and runs the battle
 * display on top of them. loadStore runs as the first step of the constructor's initialiser list,
 * so content exists before any object is made. The battle links are then pointed at the fixture's
 * own notifier and fail counter, which lets the display work without a battle. Tests get the
 * display root on first request through display() and drive coroutines with run(). The destructor
 * clears the links and the engine before the loader gives up the content.
 */
#include "display_fixture.h"

#include "battle/battle_classes.h"
#include "battle/battle_links.h"
#include "battle/display/player_hinter.h"
#include "battle/events/player_health_change_event.h"
#include "core/core_classes.h"
#include "core/resource_loader.h"
#include "support/test_files.h"

namespace cg::test {

CG_DEFINE_CLASS(HealthListener)

void HealthListener::onHealthChange(EventData& data) {
    // A record of another type is passed over instead of being misread as a health change.
    if (auto* e = dynamic_cast<PlayerHealthChangeEvent*>(&data)) deltas.push_back(e->Delta);
}

namespace {

// Each "ref" is a slash path from the template's root, even inside a nested component: the health
// panel names its own child "PlayerHealths/Heart", not "Heart". Renaming or moving a child
// therefore means changing the refs that lead to it.
void writeDisplayContent(const TempDir& dir) {
    // The "active": false children start hidden, so a test that finds one active knows the display
    // opened it. WaveChangeHinter itself stays active and only its Banner is hidden, which keeps
    // the component running while nothing shows.
    writeFile(dir / "Prefabs/UI/MainSceneUI.json", R"({
        "components": [{
            "class": "MainSceneUI",
            "playerHealthsPanelSingle": {"ref": "PlayerHealths"},
            "putEnergyText": {"ref": "Energy/PutEnergy"},
            "nextTurnButton_CopperCoinText": {"ref": "NextTurnButton/Copper"},
            "moveEnergyText": {"ref": "Energy/MoveEnergy"},
            "maxPutEnergyGoUpHinter": {"ref": "MaxPutEnergyGoUp"},
            "maxPutEnergyGoUpHinterText": {"ref": "MaxPutEnergyGoUp/Text"},
            "changePutEnergyForetell": {"ref": "Foretell"},
            "changePutEnergyForetellText": {"ref": "Foretell/Text"},
            "copperCoinText": {"ref": "CopperCoin"},
            "wavePanel": {"ref": "WavePanel"},
            "waveChangeHinter": {"ref": "WaveChangeHinter"},
            "flotagesTrans": {"ref": "Flotages"},
            "playerHinterPanelTrans": {"ref": "Hints"},
            "stageTitleText": {"ref": "StageTitle"},
            "stopPanel": {"ref": "StopPanel"},
            "energyPanel": {"ref": "Energy"}
        }],
        "children": [
            {"name": "PlayerHealths",
             "components": [{"class": "PlayerHealthsPanel",
                             "heartTrans": {"ref": "PlayerHealths/Heart"},
                             "healthValueText": {"ref": "PlayerHealths/Health"},
                             "playerShieldText": {"ref": "PlayerHealths/Shield"},
                             "playerShieldTrans": {"ref": "PlayerHealths/ShieldIcon"},
                             "scratch": {"prefab": "Scratch"}}],
             "children": [
                {"name": "Heart", "position": [2, -2]},
                {"name": "Health", "components": [{"class": "UiText"}]},
                {"name": "Shield", "components": [{"class": "UiText"}]},
                {"name": "ShieldIcon", "components": [{"class": "UiImage"}]}
             ]},
            {"name": "Energy", "children": [
                {"name": "PutEnergy", "components": [{"class": "UiText"}]},
                {"name": "MoveEnergy", "position": [4, 7, 0], "components": [{"class": "UiText"}]}
            ]},
            {"name": "NextTurnButton", "children": [{"name": "Copper", "components": [{"class": "UiText"}]}]},
            {"name": "MaxPutEnergyGoUp", "active": false,
             "children": [{"name": "Text", "components": [{"class": "UiText"}]}]},
            {"name": "Foretell", "active": false,
             "children": [{"name": "Text", "components": [{"class": "UiText"}]}]},
            {"name": "CopperCoin", "components": [{"class": "UiText"}]},
            {"name": "WavePanel", "children": [
                {"name": "CurrentWaveCount", "components": [{"class": "UiText"}]},
                {"name": "AllWaveCount", "components": [{"class": "UiText"}]}
            ]},
            {"name": "WaveChangeHinter",
             "components": [{"class": "WaveChangeHinter", "waveOrderText": {"ref": "WaveChangeHinter/Banner/Order"},
                             "openController": {"ref": "WaveChangeHinter/Banner"}}],
             "children": [{"name": "Banner", "active": false,
                           "children": [{"name": "Order", "components": [{"class": "UiText"}]}]}]},
            {"name": "Flotages", "position": [0, 0, 5]},
            {"name": "Hints"},
            {"name": "StageTitle", "components": [{"class": "UiText"}]},
            {"name": "StopPanel", "active": false}
        ]
    })");
    writeFile(dir / "Prefabs/UI/PlayerHinter.json", R"({
        "components": [{"class": "PlayerHinter", "contentText": {"ref": "Text"}, "showTime": 1}],
        "children": [{"name": "Text", "components": [{"class": "UiText"}]}]
    })");
    // Grows in within two steps, fades out within four.
    writeFile(dir / "Prefabs/UI/Flotages/Flotage_Middle.json", R"({
        "position": [0, 0, 1],
        "components": [{"class": "Flotage", "upDistancePerFrame": 0.5, "alphaMinusValuePerFrame": 0.25,
                        "scaleAddValuePerFrame": [0.5, 0.5]}],
        "children": [{"name": "Text", "components": [{"class": "UiText", "text": "authored"}]}]
    })");
    // By the same reckoning as above, this one grows in one step (1 / 1) and fades out in two (1 /
    // 0.5). It has no Text child and sets no rise distance.
    writeFile(dir / "Prefabs/UI/Flotages/Flotage_LevelUp.json", R"({
        "components": [{"class": "Flotage", "alphaMinusValuePerFrame": 0.5, "scaleAddValuePerFrame": [1, 1]}]
    })");
    // A loadable template without a Flotage component, for the case where the name is found but
    // the behaviour is not.
    writeFile(dir / "Prefabs/UI/Flotages/NotAFlotage.json", R"({"components": [{"class": "UiText"}]})");
    // The health panel's "scratch" field refers to this template by name, so it must exist
    // although it is empty.
    writeFile(dir / "Prefabs/UI/Scratch.json", R"({})");
}

}  // namespace

// Static and given its members as arguments because it runs while the fixture is still being
// constructed. `classes` and `dir` are declared before `store` in the header, so both are ready by
// then.
ContentStore& DisplayTest::loadStore(ClassRegistry& classes, const TempDir& dir) {
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    registerBattleClasses(classes);
    writeDisplayContent(dir);
    auto loaded = std::make_unique<ContentStore>(classes);
    bool clean = loaded->load({dir.path()});
    // Each problem becomes a failure with its own text; the check on `clean` also catches a load
    // that fails without listing one.
    for (const auto& p : loaded->problems()) ADD_FAILURE() << p.what();
    EXPECT_TRUE(clean);
    // The reference is taken before the move, which leaves `loaded` null. Only the owning pointer
    // moves, so the store keeps its address and the reference holds while the loader owns it.
    ContentStore& loadedStore = *loaded;
    ResourceLoader::initialize(std::move(loaded));
    return loadedStore;
}

// The members are initialised in the order of the header, not of this list. Moving a declaration
// there could make an object before its content is loaded.
DisplayTest::DisplayTest()
    : store(loadStore(classes, dir)),
      gc(makeObject("GameController").addBehaviour<GameController>()),
      host(makeObject("Host").addBehaviour<Host>()),
      listener(makeObject("Listener").addBehaviour<HealthListener>()) {
    // Shown hints outlive a test, so those left by an earlier one are dropped here.
    PlayerHinter::takeShownHints();
    notifier.addListener(EventEnums::DC_PlayerHealth, 0,
                         EventListener::bind<&HealthListener::onHealthChange>(listener));
    BattleLinks::globalGameEventsNotifier = [this] { return &notifier; };
    BattleLinks::youFail = [this] { ++failCalls; };
}

DisplayTest::~DisplayTest() {
    // The links capture this fixture, so they are cleared while its members are still alive.
    // Resetting the engine next destroys the objects before the loader lets go of the templates
    // they came from.
    BattleLinks::reset();
    PlayerHinter::takeShownHints();
    engine.reset();
    ResourceLoader::shutdown();
}

MainSceneUI& DisplayTest::display() {
    // The display is made once and then reused. panel() comes through here too, so its first call
    // may also create the display and advance a frame.
    if (!display_) {
        GameObject& root = prefab("MainSceneUI").instantiate(engine->activeScene());
        display_ = root.getBehaviour<MainSceneUI>();
        frames(1);
    }
    return *display_;
}

void DisplayTest::run(Task task, int maxFrames) {
    TaskHandle h = host.startTask(std::move(task));
    // A task that is done as soon as it starts uses no frame, and one that finishes in the last
    // allowed frame still passes, because the check comes after the loop.
    for (int i = 0; i < maxFrames && !h.done(); ++i) frames(1);
    ASSERT_TRUE(h.done()) << "the task did not finish";
}

}  // namespace cg::test
