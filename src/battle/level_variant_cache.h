#pragma once
// LevelVariantCache: the level variants built for pieces with level entries, by template name and
// level, kept under a switched-off holder "EntityPrefabsCache" of the active scene (so they never
// wake up). The cache ends with the scene.
#include <map>
#include <string>
#include <utility>

#include "platform/game_object.h"

namespace cg {

class NotFloor;

class LevelVariantCache {
  public:
    static NotFloor* find(const std::string& prefabName, int level);
    static void add(const std::string& prefabName, int level, NotFloor& variant);
    // The holder, made in the active scene when missing.
    static GameObject& parent();

  private:
    static inline Weak<GameObject> holder_;
    static inline std::map<std::pair<std::string, int>, Weak<NotFloor>> variants_;
};

}  // namespace cg
