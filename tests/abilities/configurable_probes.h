#pragma once
// Test-only classes for the configurable ability and the authored listeners: an effect that
// records each run, and a behaviour whose operations record the authored calls they get.
#include <string>
#include <vector>

#include "abilities/ability/effection.h"
#include "platform/behaviour.h"

namespace cg::test {

// Records every run: its label, the form ("task" or "sync"), the acting owner's scene object name,
// the goals' names, howMany and whether the copy knows an ability. The task form waits
// `waitFrames` frames before it ends; the synchronous form adds howMany to a move's cost.
class RecordingEffect : public Effection {
    CG_CLASS(RecordingEffect, Effection)
  public:
    std::string label;
    int howMany = 0;
    int waitFrames = 0;

    struct Run {
        std::string label;
        std::string form;
        std::string belongTo;
        std::vector<std::string> goals;
        int howMany = 0;
        bool hasAbility = false;
    };
    static inline std::vector<Run> runs;
    // Every run's label in order (a run that ended adds "/" and the label).
    static inline std::vector<std::string> trace;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
    void effect_NotIEnumerator(Entity* belongTo, const Goals& goals, EventData* eventData) override;

    static void describe(ClassBuilder<RecordingEffect>& c);

  private:
    void record(const char* form, Entity* belongTo, const Goals& goals);
};

// hit(label) appends the label to `hits`; the message "executor" appends "executor".
class CallRecorder : public Behaviour {
    CG_CLASS(CallRecorder, Behaviour)
  public:
    int seed = 0;
    static inline std::vector<std::string> hits;

    void hit(std::string label) { hits.push_back(std::move(label)); }
    void executor() { hits.emplace_back("executor"); }
    int Count() const { return count; }

    static void describe(ClassBuilder<CallRecorder>& c);

  private:
    int count = 0;
};

}  // namespace cg::test
