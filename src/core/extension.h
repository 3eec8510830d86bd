#pragma once
// Extension: the base of every game behaviour that lives on a scene object. It gives all of them a
// display name and introduction, the name of the template they were made from, 2D position
// accessors, a guarded destroy protocol with before-destroy listeners, a timed straight move, and
// the two archive hooks by which the battlefield is saved and restored.
//
// Of its named fields only destroyResisterCount and hash are public, so the base archive of a
// derived class saves just those two of them (the others are private, or of kinds it skips).
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/archive/archive.h"
#include "core/introduction_part.h"
#include "platform/behaviour.h"
#include "platform/callback_list.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/vec.h"

namespace cg {

class Extension : public Behaviour {
    CG_CLASS(Extension, Behaviour)
  public:
    // Named fields, in declaration order (describe); the move task is not a named value.
    bool isReload = false;
    std::string nameInGame;
    std::string introduction;
    // The structured introduction: literal parts, keywords and values of this object's named
    // properties (introduction_part.h). Starts empty.
    std::vector<IntroductionPart> introductionParts;
    std::string editorAnnotation;
    float existingTime = 0;
    std::string prefabName;
    int destroyResisterCount = 0;
    bool isThisDestroyed = false;
    int hash = 0;
    CallbackList BeforeDestroyGameObjectListeners;
    TaskHandle moveCoroutine;

    // World position of the transform, and relative to the parent. Writing sets depth to 0.
    float X() const { return gameObject().position().x; }
    float Y() const { return gameObject().position().y; }
    Vec2 Position() const { return gameObject().position().xy(); }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition(Vec2{x, Y()}); }
    void setY(float y) { setPosition(Vec2{X(), y}); }
    float LocalX() const { return gameObject().localPosition().x; }
    float LocalY() const { return gameObject().localPosition().y; }
    Vec2 LocalPosition() const { return gameObject().localPosition().xy(); }
    void setLocalPosition(Vec2 p) { gameObject().setLocalPosition({p.x, p.y, 0}); }
    bool IsIntPosition() const;

    bool Active() const { return gameObject().activeSelf(); }
    void setActive(bool active) { gameObject().setActive(active); }

    const std::string& PrefabName() const { return prefabName; }
    // Writing the empty text while no template name is set yet logs a warning (and still stores it).
    void setPrefabName(const std::string& name);
    // The Extension on the root of the stored template named prefabName, or nothing.
    const Extension* Prefab() const;
    std::string_view ClassName() const { return className(); }
    // The identity number of the live object (not the saved `hash`).
    int Hash() const { return static_cast<int>(instanceId()); }
    bool IsThisDestroyed() const override { return isThisDestroyed; }

    // The child named "Appearance", the sprite renderers in and below it, and its own renderer;
    // looked up on first use and cached.
    GameObject* AppearanceTrans();
    std::vector<SpriteRenderer*> AppearanceSps();
    SpriteRenderer* Appearance();

    // Destroy protocol: mark destroyed once (listeners, then beforeDestroyThis); the scene object
    // version sends "destroyThis" to the whole subtree and destroys the object at the end of frame.
    void destroyThis();
    void destroyGameObject();
    void lateDestroyGameObject();
    // The presentation's fade-out-and-destroy; by default the object is destroyed at the end of the frame.
    static inline std::function<void(GameObject&)> fadeOutAndDestroy;

    // A straight move to a world position over `time` seconds (default: the fill time). Starts
    // nothing on a destroyed object; a running move of this object is stopped first.
    TaskHandle Move(Vec2 newPosition, float time, std::string_view trace = {});
    TaskHandle Move(Vec2 newPosition, std::string_view trace = {});
    TaskHandle Move(float x, float y, float time, std::string_view trace = {}) {
        return Move(Vec2{x, y}, time, trace);
    }
    TaskHandle Move(float x, float y, std::string_view trace = {}) { return Move(Vec2{x, y}, trace); }

    // The record of this object: its base archive plus "gameObjectName", "PrefabName" (only when
    // a template name is set) and "activeSelf".
    virtual Archive getArchive();
    // Sets isReload, restores the base archive, renames the scene object to "gameObjectName" and
    // shows or hides it by "activeSelf". "PrefabName" is for whoever chose the template.
    virtual void initializeByArchive(const Archive& archive);
    // The getArchive() of each, in order. Elements are pointers or weak references to
    // Extensions; an empty one is an error.
    template <typename List>
    static std::vector<Archive> getExtensionListArchives(const List& list) {
        std::vector<Archive> archives;
        archives.reserve(std::size(list));
        for (const auto& element : list) {
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(element)>>)
                archives.push_back(archiveOfElement(element));
            else
                archives.push_back(archiveOfElement(element.get()));
        }
        return archives;
    }

    // Introduction texts (extension_introduction.cpp): the keyword of every part that names one,
    // in part order; the parts rendered with this object as the owner of their variables.
    std::vector<std::shared_ptr<KeyWord>> AllkeyWords() const;
    std::string RealIntroduction() const;
    std::string RealIntroductionWithColor() const;

    static void describe(ClassBuilder<Extension>& c);

  protected:
    void awake() override;
    void update() override;
    virtual void initializeSelf() {}
    virtual void beforeDestroyThis() {}
    virtual void setGameObjectName();

  private:
    static void describeIntroduction(ClassBuilder<Extension>& c);
    Task moveTask(Vec2 end, float time);
    static Archive archiveOfElement(Extension* element);

    Weak<GameObject> appearanceTrans;
    std::vector<Weak<SpriteRenderer>> appearanceSps;
    bool appearanceSpsCached = false;
    Weak<SpriteRenderer> appearance;
};

}  // namespace cg
