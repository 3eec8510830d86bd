/*
 * Carries out a transition as one task that outlasts the scene it replaces: curtain in, load or
 * map change, curtain out, hint, removal. The static pointer serves both as the lookup and as the
 * busy mark that decides whether a new request is taken. It is set when the object awakes and
 * released just before the object is given up.
 */
#include "modes/interlude.h"

#include "battle/battle_field_controller.h"
#include "battle/display/player_hinter.h"
#include "battle/scene_controller.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Interlude)

void Interlude::describe(ClassBuilder<Interlude>& c) {
    using I = Interlude;
    c.field("stopPosition", &I::stopPosition)
        .field("overPosition", &I::overPosition)
        .field("preTime", &I::preTime)
        .field("suffixTime", &I::suffixTime);
}

void Interlude::createInterludeAndLoadSceneOrMap(const std::string& sceneOrMapName, bool isLoadSceneOrChangeMap,
                                                 bool isForce, const std::string& leaveWord) {
    Engine& engine = Engine::get();
    // The old transition is removed at once and its task with it, before a replacement is made;
    // the busy test below then finds the place free.
    if (isForce && single) {
        GameObject& old = single->gameObject();
        single = nullptr;
        engine.destroyImmediate(old);
    }
    if (single) {
        log::info("a transition to {} runs: the transition to {} is dropped", single->ToSceneOrMap, sceneOrMapName);
        return;
    }
    GameObject* made = nullptr;
    if (const Template* authored = ResourceLoader::getPrefabNoWarning(kPrefabName))
        made = &authored->instantiate(engine.persistentScene());
    else
        made = &engine.persistentScene().createRoot(kPrefabName);
    Interlude* interlude = made->getBehaviour<Interlude>();
    // A template without the behaviour gets one with default values: both times are 0, so the
    // curtain jumps instead of gliding.
    if (!interlude) interlude = &made->addBehaviour<Interlude>();
    // The task reads these fields, so they are filled in before it starts.
    interlude->ToSceneOrMap = sceneOrMapName;
    interlude->IsLoadSceneOrChangeMap = isLoadSceneOrChangeMap;
    interlude->LeaveWord = leaveWord;
    // Started here, not on its first frame: the request is pending from now on.
    interlude->startTask(interlude->run(), "Interlude");
}

void Interlude::awake() {
    single = this;
}

void Interlude::onDestroy() {
    // A replaced transition may end after its successor awoke; the test keeps the successor's
    // pointer.
    if (single == this) single = nullptr;
}

Task Interlude::moveCurtain(Vec2 to, float seconds) {
    GameObject* image = gameObject().findChild("Image");
    if (!image) {
        // Without a curtain image the time still passes, so the transition keeps its authored
        // length.
        if (seconds > 0) co_await waitSeconds(seconds);
        co_return;
    }
    // The image can be destroyed during any of the waits, so it is held weakly and tested after
    // each one.
    Weak<GameObject> curtain = image;
    const Vec3 from = image->position();
    float passed = 0;
    while (passed < seconds && curtain) {
        // With seconds = 0.5 and passed = 0.25, t is 0.5, and a move in x from 0 to 8 stands at 4.
        float t = passed / seconds;
        curtain->setPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
        co_await nextFrame();
        passed += Engine::get().deltaTime();
    }
    // The loop ends before t reaches 1, so the exact target is set here. With seconds = 0 this is
    // the whole move.
    if (curtain) curtain->setPosition({to.x, to.y, from.z});
}

Task Interlude::changeMap() {
    BattleFieldController* root = BattleFieldController::BC();
    const Template* map = ResourceLoader::getPrefabNoWarning(ToSceneOrMap);
    // Checked before the old map is destroyed, so a wrong name leaves the running battle as it
    // was.
    if (!root || !map) throw GameError("no battle or no map named " + ToSceneOrMap + " to change to");
    Weak<BattleFieldController> keep = root;
    if (SceneController* sc = SceneController::SC()) Engine::get().destroyImmediate(sc->gameObject());
    map->instantiate(root->gameObject());
    // Gives the new map a frame before the battle hears of the change; the root may be gone by
    // then, hence the weak reference.
    co_await nextFrame();
    if (keep) keep->gameObject().broadcast("OnChangeMap");
}

Task Interlude::run() {
    co_await moveCurtain(stopPosition, preTime);
    if (IsLoadSceneOrChangeMap)
        co_await Engine::get().loadScene(ToSceneOrMap);
    else
        co_await changeMap();
    co_await moveCurtain(overPosition, suffixTime);
    if (!LeaveWord.empty()) PlayerHinter::hintPlayer(LeaveWord);
    // Done: the next request is taken from now on.
    single = nullptr;
    Engine::get().destroy(gameObject());
}

}  // namespace cg
