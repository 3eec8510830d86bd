/*
 * Exercises the object tree of a running engine: lifecycle calls, parenting and positions, weak
 * references, messages sent by name, scene loads and fixed steps. Probe appends its tag and the
 * callback's name to the shared `events`, so a test usually clears the list, acts, and compares
 * the exact sequence. Attaching and activating show their effects at once, while destroy, a named
 * invoke and a scene load wait for the next call of frames. Broadcasts find their receivers
 * through the operations a class registers in describe.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "platform/clone.h"
#include "platform/symbol.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

std::vector<std::string> events;

class Probe : public Behaviour {
    CG_CLASS(Probe, Behaviour)
  public:
    std::string tag = "p";
    int received = 0;
    void ping() { events.push_back(tag + " ping"); }
    void pingWith(int n) { received += n; }
    // These names are what call, invoke and broadcast look up, and "add" shows that a name need
    // not match its method. The tag is not registered as a field, so a cloned Probe starts again
    // with "p".
    static void describe(ClassBuilder<Probe>& c) {
        c.operation("ping", &Probe::ping).operation("add", &Probe::pingWith);
    }

  protected:
    void awake() override { events.push_back(tag + " awake"); }
    void onEnable() override { events.push_back(tag + " enable"); }
    void start() override { events.push_back(tag + " start"); }
    void update() override { events.push_back(tag + " update"); }
    void onDisable() override { events.push_back(tag + " disable"); }
    void onDestroy() override { events.push_back(tag + " destroy"); }
};
CG_DEFINE_CLASS(Probe)

class SceneTreeTest : public EngineTest {
  protected:
    SceneTreeTest() { events.clear(); }
    // Sets the tag before attaching, because attaching to an active object in a scene runs awake
    // and onEnable at once. Set afterwards, the tag would come too late and the log would read "p
    // awake".
    Probe& probe(GameObject& o, std::string tag) {
        auto p = std::make_unique<Probe>();
        p->tag = std::move(tag);
        return static_cast<Probe&>(o.addBehaviour(std::move(p)));
    }
    using Strings = std::vector<std::string>;
};

TEST_F(SceneTreeTest, LifecycleRunsInOrder) {
    GameObject& o = makeObject();
    probe(o, "a");
    EXPECT_EQ(events, (Strings{"a awake", "a enable"}));
    frames(1);
    EXPECT_EQ(events, (Strings{"a awake", "a enable", "a start", "a update"}));
    events.clear();
    o.setActive(false);
    // This frame passes while the object is inactive and must add no update to the log.
    frames(1);
    o.setActive(true);
    engine->destroy(o);
    // destroy has left no trace yet: the object stays whole until the frame ends.
    EXPECT_EQ(events, (Strings{"a disable", "a enable"}));
    frames(1);
    // The doomed object still gets its update in this frame, then disable and destroy. There is no
    // second "a start", since start does not repeat after a reactivation.
    EXPECT_EQ(events, (Strings{"a disable", "a enable", "a update", "a disable", "a destroy"}));
}

TEST_F(SceneTreeTest, DetachedTreeWakesOnlyWhenAddedToAScene) {
    auto root = std::make_unique<GameObject>("Root");
    GameObject& child = root->createChild("Child");
    probe(*root, "r");
    probe(child, "c");
    child.setActive(false);
    EXPECT_TRUE(events.empty());
    engine->activeScene().add(std::move(root));
    // Only the root wakes. The child was switched off while detached, so its awake is held back
    // until it is first activated.
    EXPECT_EQ(events, (Strings{"r awake", "r enable"}));
    child.setActive(true);
    EXPECT_EQ(events, (Strings{"r awake", "r enable", "c awake", "c enable"}));
}

TEST_F(SceneTreeTest, HierarchyQueriesAndSiblingOrder) {
    GameObject& root = makeObject("Root");
    GameObject& a = root.createChild("A");
    root.createChild("B");
    GameObject& c = root.createChild("C");
    a.createChild("Deep");
    // A path given to an object starts below that object, while a path given to the scene starts
    // with the name of a root.
    EXPECT_EQ(root.find("A/Deep"), a.findChild("Deep"));
    EXPECT_EQ(root.find("A/Missing"), nullptr);
    EXPECT_EQ(engine->activeScene().find("Root/C"), &c);
    c.setAsFirstSibling();
    EXPECT_EQ(root.child(0).name(), "C");
    // The order goes from A, B, C to C, A, B with the move above, and to C, B, A with this one,
    // which puts A at index 2.
    a.setAsLastSibling();
    EXPECT_EQ(root.child(2).name(), "A");
    EXPECT_EQ(a.siblingIndex(), 2u);
}

TEST_F(SceneTreeTest, WorldPositionFollowsParentsAndSurvivesReparenting) {
    GameObject& parent = makeObject("Parent");
    parent.setLocalPosition({2, 3, 0});
    parent.setLocalScale({2, 2, 1});
    GameObject& child = parent.createChild("Child");
    child.setLocalPosition({1, 1, 0});
    // Parent position plus scaled local position: 2 + 2 * 1 = 4 and 3 + 2 * 1 = 5.
    EXPECT_EQ(child.position(), (Vec3{4, 5, 0}));
    child.setPosition({6, 3, 0});
    // The inverse of the step above: (6 - 2) / 2 = 2 and (3 - 3) / 2 = 0.
    EXPECT_EQ(child.localPosition(), (Vec3{2, 0, 0}));
    // Without a parent the child becomes a root of the scene, hence two roots below, and its local
    // values must change to keep the world position.
    child.setParent(nullptr);
    EXPECT_EQ(child.position(), (Vec3{6, 3, 0}));
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(engine->activeScene().rootCount(), 2u);
}

TEST_F(SceneTreeTest, WeakReferencesReadAsNothingOnceTheTargetIsGone) {
    GameObject& o = makeObject();
    Probe& p = probe(o, "a");
    Weak<GameObject> wo(&o);
    Weak<Probe> wp(&p);
    engine->destroy(o);
    EXPECT_TRUE(wo);  // still there until the end of the frame
    frames(1);
    EXPECT_FALSE(wo);
    EXPECT_FALSE(wp);
    // isSet still tells a reference whose target is gone from one that was never given a target.
    EXPECT_TRUE(wp.isSet());
}

TEST_F(SceneTreeTest, AReferenceToAGoneObjectDiffersFromOneToANewObjectAtItsAddress) {
    // The same storage for both objects, as the allocator may give a destroyed object's memory
    // to the next one.
    alignas(GameObject) unsigned char storage[sizeof(GameObject)];
    auto* first = new (storage) GameObject("first");
    Weak<GameObject> gone(first);
    // Placement new needs the destructor called by hand, and it must run before the storage is
    // used again.
    first->~GameObject();
    auto* second = new (storage) GameObject("second");
    Weak<GameObject> now(second);
    // Both references were made from the same address, so comparing addresses alone would call
    // them equal.
    EXPECT_FALSE(gone == now);
    EXPECT_TRUE(now == Weak<GameObject>(second));
    second->~GameObject();
}

TEST_F(SceneTreeTest, BroadcastReachesTheSubtreeDepthFirstIncludingInactive) {
    GameObject& root = makeObject("Root");
    GameObject& a = root.createChild("A");
    GameObject& b = root.createChild("B");
    GameObject& a1 = a.createChild("A1");
    probe(b, "b");
    probe(a1, "a1");
    probe(root, "root");
    a.setActive(false);
    events.clear();
    root.broadcast("ping");
    // A1 was created after B and got its probe after B did, yet it answers first: the walk
    // finishes A's subtree before it turns to B. That A is inactive does not stop it.
    EXPECT_EQ(events, (Strings{"root ping", "a1 ping", "b ping"}));
    std::vector<Value> args{Value(3)};
    root.broadcast("add", args);
    EXPECT_EQ(b.getBehaviour<Probe>()->received, 3);
    root.broadcast("unknownMessage");  // behaviours without it ignore it
}

// A broadcast skips subtrees whose behaviours cannot answer it; what may answer changes as
// behaviours and children come, move and go.
TEST_F(SceneTreeTest, BroadcastFollowsReceiversAddedMovedAndRemoved) {
    GameObject& root = makeObject("Root");
    GameObject& other = makeObject("Other");
    GameObject& deep = root.createChild("A").createChild("B").createChild("C");
    deep.addBehaviour<Behaviour>();  // answers nothing
    events.clear();
    // Sent while nothing can answer, so that anything remembered about this subtree has to be
    // corrected when the probe arrives three levels down.
    root.broadcast("ping");
    EXPECT_TRUE(events.empty());

    Probe& c = probe(deep, "c");
    events.clear();
    root.broadcast("ping");
    EXPECT_EQ(events, (Strings{"c ping"}));

    GameObject& b = *root.find("A/B");
    b.setParent(&other);
    events.clear();
    root.broadcast("ping");
    other.broadcast("ping");
    // One entry from two broadcasts: B took its receiver along, so the old parent no longer
    // reaches it and the new one does.
    EXPECT_EQ(events, (Strings{"c ping"}));

    // detach hands over ownership of B. It joins Holder before Holder joins the root, so the root
    // must take account of a receiver that arrives deep inside a ready-made subtree.
    auto detached = b.detach();
    std::unique_ptr<GameObject> moved = std::make_unique<GameObject>("Holder");
    moved->addChild(std::move(detached));
    GameObject& holder = root.addChild(std::move(moved));
    events.clear();
    other.broadcast("ping");
    root.broadcast("ping");
    EXPECT_EQ(events, (Strings{"c ping"}));

    engine->destroyImmediate(c);
    events.clear();
    root.broadcast("ping");
    EXPECT_TRUE(events.empty());
    probe(holder, "holder");
    // Removes a sibling branch without receivers; the probe on Holder itself must stay reachable.
    engine->destroyImmediate(*holder.find("B"));
    events.clear();
    root.broadcast("ping");
    EXPECT_EQ(events, (Strings{"holder ping"}));
}

// An object holds its first behaviours inside itself and the rest elsewhere: the order of attach
// stays what every walk sees, across additions past that room and removals from either part.
TEST_F(SceneTreeTest, ManyBehavioursOnOneObjectKeepTheirAttachOrder) {
    GameObject& o = makeObject("Many");
    for (std::string tag : {"a", "b", "c", "d", "e"}) probe(o, tag);
    events.clear();
    o.broadcast("ping");
    EXPECT_EQ(events, (Strings{"a ping", "b ping", "c ping", "d ping", "e ping"}));

    // A separate list of pointers, so index 4 still means "e" after "b" has been destroyed.
    std::vector<Probe*> all = o.getBehaviours<Probe>();
    engine->destroyImmediate(*all[1]);
    engine->destroyImmediate(*all[4]);
    probe(o, "f");
    events.clear();
    o.broadcast("ping");
    // Removing "b" and "e" closes the gaps without reordering, and "f" goes to the end instead of
    // into a freed place.
    EXPECT_EQ(events, (Strings{"a ping", "c ping", "d ping", "f ping"}));

    GameObject& copy = instantiate(o, engine->activeScene());  // tags are not fields: "p"
    events.clear();
    copy.broadcast("ping");
    EXPECT_EQ(events, (Strings{"p ping", "p ping", "p ping", "p ping"}));
    // The copy has to keep its four behaviours when the object it was made from goes away.
    engine->destroyImmediate(o);
    EXPECT_EQ(copy.behaviours().size(), 4u);
}

// A receiver that sends a message of its own while the first one travels.
class Relay : public Behaviour {
    CG_CLASS(Relay, Behaviour)
  public:
    void relay() {
        events.push_back("relay");
        // Needs a parent, so a Relay must sit on a child object. The broadcast covers the parent's
        // whole subtree, this object included.
        gameObject().parent()->broadcast("ping");
        events.push_back("relayed");
    }
    static void describe(ClassBuilder<Relay>& c) { c.operation("relay", &Relay::relay); }
};
CG_DEFINE_CLASS(Relay)

TEST_F(SceneTreeTest, AMessageSentByAReceiverTravelsWithinTheFirst) {
    GameObject& root = makeObject("Root");
    probe(root, "root");
    GameObject& first = root.createChild("First");
    first.addBehaviour<Relay>();
    GameObject& second = root.createChild("Second");
    second.addBehaviour<Relay>();
    probe(second, "second");
    events.clear();
    root.broadcast("relay");
    // Each inner "ping" runs to its end between "relay" and "relayed", and only then does the
    // outer message go on to the next receiver.
    EXPECT_EQ(events, (Strings{"relay", "root ping", "second ping", "relayed", "relay", "root ping",
                               "second ping", "relayed"}));
}

TEST_F(SceneTreeTest, FindBehavioursBelowAnObject) {
    GameObject& root = makeObject("Root");
    GameObject& hidden = root.createChild("Hidden");
    probe(hidden, "h");
    hidden.setActive(false);
    EXPECT_EQ(root.getBehaviourInChildren<Probe>(), nullptr);
    EXPECT_NE(root.getBehaviourInChildren<Probe>(true), nullptr);
    // The upward search starts at the object itself and finds its behaviour although the object is
    // inactive.
    EXPECT_EQ(hidden.getBehaviourInParent<Probe>(), hidden.getBehaviour<Probe>());
    EXPECT_EQ(root.getBehavioursInChildren<Behaviour>(true).size(), 1u);
}

TEST_F(SceneTreeTest, SceneLoadReplacesTheActiveSceneAndKeepsPersistentObjects) {
    GameObject& kept = makeObject("Kept");
    probe(kept, "kept");
    GameObject& dropped = makeObject("Dropped");
    probe(dropped, "dropped");
    engine->keepAcrossScenes(kept);
    bool built = false;
    engine->registerScene("Main", [&](Scene& s) {
        built = true;
        s.createRoot("BattleRoot");
    });
    events.clear();
    TaskHandle load = engine->loadScene("Main");
    // loadScene only queues the load; the builder runs during the next frame.
    EXPECT_FALSE(load.done());
    frames(1);
    EXPECT_TRUE(load.done());
    EXPECT_TRUE(built);
    EXPECT_EQ(engine->activeScene().name(), "Main");
    EXPECT_NE(engine->activeScene().find("BattleRoot"), nullptr);
    EXPECT_NE(engine->persistentScene().find("Kept"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "dropped destroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "kept destroy"), events.end());
}

// Records the frames (counted from its scene's load) on which its fixed steps ran, in the first 30.
class FixedStepRecorder : public Behaviour {
    CG_CLASS(FixedStepRecorder, Behaviour)
  public:
    std::uint64_t loadedAt = 0;
    // Not owned. It must be set before the first fixed step and point to a vector that outlives
    // the recorder.
    std::vector<std::uint64_t>* steps = nullptr;

  protected:
    void fixedUpdate() override {
        std::uint64_t frame = Engine::get().frameCount() - loadedAt;
        // A recorder lives on through the lead-in frames of the next round, until the next load
        // replaces its scene. The limit keeps those frames out of steps[0], which later rounds are
        // still compared with.
        if (frame <= 30) steps->push_back(frame);
    }
};
CG_DEFINE_CLASS(FixedStepRecorder)

TEST_F(SceneTreeTest, FixedStepsFallOnTheSameFramesOfASceneWhateverRanBefore) {
    // Sized once, because recorders hold pointers to the elements and growth would move them.
    std::vector<std::vector<std::uint64_t>> steps(6);
    for (std::size_t leadIn = 0; leadIn < steps.size(); ++leadIn) {
        frames(static_cast<int>(leadIn));  // shifts the process clock against the 0.02 s fixed step
        // Registered anew in each round so that the builder carries that round's leadIn, captured
        // by value, and fills its own list.
        engine->registerScene("Main", [&, leadIn](Scene& s) {
            auto& recorder = s.createRoot("Recorder").addBehaviour<FixedStepRecorder>();
            recorder.loadedAt = engine->frameCount();
            recorder.steps = &steps[leadIn];
        });
        engine->loadScene("Main");
        frames(31);
        EXPECT_EQ(steps[leadIn], steps[0]) << "after " << leadIn << " frames";
    }
    // Without this, lists that are all empty would pass as equal.
    EXPECT_GE(steps[0].size(), 20u);
}

TEST_F(SceneTreeTest, NamedOperationsAreFoundThroughTheClassTable) {
    GameObject& o = makeObject();
    Probe& p = probe(o, "a");
    events.clear();
    p.call("ping");
    EXPECT_EQ(events, (Strings{"a ping"}));
    // A direct call with an unknown name throws, whereas a broadcast passes over behaviours that
    // lack it.
    EXPECT_THROW(p.call("nope"), GameError);
    p.invoke("ping");
    frames(1);
    // The frame also logs start and update, so finding "a ping" last shows that the deferred call
    // ran after them.
    EXPECT_EQ(events.back(), "a ping");
    EXPECT_TRUE(Probe::staticClass().isA(Behaviour::staticClass()));
}

}  // namespace
}  // namespace cg::test
