/*
 * Plays become log entries plus an end time, not audio. Each accepted play appends clip name and
 * volume to one process-wide list shared by all sound players, and `takePlayed` empties that list
 * for its reader. Whether a sound is still playing is worked out from engine time alone.
 */
#include "platform/sound_player.h"

#include "platform/engine.h"

namespace cg {
namespace {
// Bounded, so a session that nobody reads does not grow it without end.
constexpr std::size_t kMaxPlayed = 1000;
std::vector<SoundPlayer::Played>& played() {
    static std::vector<SoundPlayer::Played> list;
    return list;
}
}  // namespace

CG_DEFINE_CLASS(SoundPlayer)

void SoundPlayer::describe(ClassBuilder<SoundPlayer>& c) {
    c.field("clip", &SoundPlayer::clip)
        .field("volume", &SoundPlayer::volume)
        .field("clipLength", &SoundPlayer::clipLength);
}

void SoundPlayer::play() {
    if (!clip) return;
    auto& list = played();
    // At 1000 entries the oldest is dropped, so the newest plays survive.
    if (list.size() >= kMaxPlayed) list.erase(list.begin());
    list.push_back({clip.name, volume});
    // Played at time 10 with length 2, it counts as playing until just before 12; length 0 ends at
    // once.
    endsAt = Engine::get().time() + clipLength;
}

void SoundPlayer::playOneShot(const SoundRef& sound, float length) {
    clip = sound;
    clipLength = length;
    play();
}

bool SoundPlayer::isPlaying() const {
    return endsAt >= 0 && Engine::get().time() < endsAt;
}

std::vector<SoundPlayer::Played> SoundPlayer::takePlayed() {
    // Moves the entries out and leaves an empty list, so no play is handed out twice.
    return std::exchange(played(), {});
}

}  // namespace cg
