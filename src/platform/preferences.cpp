/*
 * Holds the settings in a map and mirrors them to one JSON file. The constructor loads the file,
 * the getters then read only the map, and every change rewrites the whole file before the call
 * returns.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "platform/files.h"
#include "platform/log.h"

namespace cg {
namespace {
std::unique_ptr<Preferences> sharedStore;
}

Preferences& Preferences::shared() {
    // The path is taken at the first call, so a later change of the data root has no effect until
    // reset().
    if (!sharedStore) sharedStore = std::make_unique<Preferences>(files::dataRoot() / "preferences.json");
    return *sharedStore;
}

void Preferences::reset() {
    // References obtained earlier from shared() dangle after this.
    sharedStore.reset();
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void Preferences::load() {
    auto text = files::read(file_);
    if (!text) return;
    // With exceptions turned off, broken text yields a discarded value. That is not an object
    // either, so it takes the same branch as valid JSON such as an array.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        // Keep the damaged file for inspection; start from defaults without overwriting it yet.
        log::warn("preferences file {} is not a JSON object; using defaults", file_.string());
        files::writeAtomic(file_.string() + ".damaged", *text);
        return;
    }
    for (auto& [key, value] : json.items()) {
        // Other kinds, such as 1.5 or true, are not loaded and so are gone from the file after the
        // next save.
        if (value.is_number_integer())
            values_[key] = value.get<int>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
    }
}

void Preferences::save() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    files::writeAtomic(file_, json.dump(2));
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Types are not converted: a key that holds the text "5" reads as the default here.
    if (auto i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

void Preferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
}

void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    save();
}

void Preferences::deleteKey(const std::string& key) {
    // Erasing an absent key returns 0 and skips the write.
    if (values_.erase(key)) save();
}

}  // namespace cg
