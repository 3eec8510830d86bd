#pragma once
// Preferences: a persistent key-value store of integers and texts. Each change is written at once
// (atomically) to "preferences.json" under the data root; a missing key reads as the default.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace cg {

class Preferences {
  public:
    // The store under the current data root, loaded on first use.
    static Preferences& shared();
    // Forgets the loaded store (the next shared() reads the file again), e.g. after the data root
    // changed.
    static void reset();

    explicit Preferences(std::filesystem::path file);

    int getInt(const std::string& key, int defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.contains(key); }
    void deleteKey(const std::string& key);

  private:
    void load();
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace cg
