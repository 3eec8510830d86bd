#pragma once
// Handbook: the template names of the pieces met in battles, one entry per name, made once when a
// piece of that template first appears (pieces that ask for no entry are left out).
#include <set>
#include <string>

namespace cg {

class NotFloor;

class Handbook {
  public:
    static void ensureEntry(const NotFloor& piece);
    static bool contains(const std::string& prefabName) { return names_.count(prefabName) > 0; }
    static const std::set<std::string>& names() { return names_; }
    // A name met before (a restored battle brings its handbook).
    static void addName(const std::string& prefabName) { names_.insert(prefabName); }
    static void clear() { names_.clear(); }

  private:
    static inline std::set<std::string> names_;
};

}  // namespace cg
