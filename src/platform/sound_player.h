#pragma once
// SoundPlayer: a sound source on a scene object. The logic sets a clip and plays it; the front
// ends hear about every play through the played-sounds log and produce the audio. A clip's length
// is authored (seconds), so `isPlaying` works the same with or without audio.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/media_refs.h"

namespace cg {

class SoundPlayer : public Behaviour {
    CG_CLASS(SoundPlayer, Behaviour)
  public:
    SoundRef clip;
    float volume = 1;
    float clipLength = 0;  // seconds

    void play();
    // Sets the clip (and its length) and plays it.
    void playOneShot(const SoundRef& sound, float length = 0);
    bool isPlaying() const;

    struct Played {
        std::string clip;
        float volume;
    };
    // Every play since the last take, in order (front ends and tests read it).
    static std::vector<Played> takePlayed();

    static void describe(ClassBuilder<SoundPlayer>& c);

  private:
    double endsAt = -1;
};

}  // namespace cg
