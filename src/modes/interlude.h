#pragma once
// Interlude: the one transition object. Every change of scene ("Start", "Main") and of map inside
// a battle goes through it: its curtain image moves in, the scene loads (or the map changes), the
// curtain moves out, the leave word is shown as a hint and the object goes. It lives in the
// persistent scene, so it survives the scene it loads. While one runs, a further request is
// dropped unless forced; a forced one replaces it.
#include <string>

#include "platform/behaviour.h"
#include "platform/task.h"
#include "platform/vec.h"

namespace cg {

class Interlude : public Behaviour {
    CG_CLASS(Interlude, Behaviour)
  public:
    static constexpr const char* kPrefabName = "Interlude";

    std::string ToSceneOrMap;
    bool IsLoadSceneOrChangeMap = true;  // true: load a scene; false: change the map in the battle
    std::string LeaveWord;
    // Authored: the curtain (child "Image") and where and how fast it moves.
    Vec2 stopPosition{0, 0};
    Vec2 overPosition{0, 0};
    float preTime = 0;
    float suffixTime = 0;

    // The running transition, or nullptr.
    static Interlude* Single() { return single; }
    // Starts the transition to a scene (or map). Not forced, it is dropped while one runs. The
    // template "Interlude" when the content has one, else a bare transition without a curtain.
    static void createInterludeAndLoadSceneOrMap(const std::string& sceneOrMapName, bool isLoadSceneOrChangeMap,
                                                 bool isForce, const std::string& leaveWord = "");

    static void describe(ClassBuilder<Interlude>& c);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    Task run();
    Task moveCurtain(Vec2 to, float seconds);
    Task changeMap();

    static inline Interlude* single = nullptr;
};

}  // namespace cg
