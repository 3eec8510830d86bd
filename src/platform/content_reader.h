#pragma once
// ContentReader: the context in which field kinds read authored JSON. It knows the file being
// read and the field path (for messages), collects problems instead of stopping at the first one,
// finds templates and data assets by name, and resolves references by path once the whole
// template tree exists.
//
// A kind's `read` throws a GameError naming what is wrong with the value; `within` turns it into a
// ContentError carrying the file and the field path, records it and goes on.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content_error.h"
#include "platform/fields.h"
#include "platform/kind.h"

namespace cg {

class Asset;
class ClassRegistry;
class GameObject;
class Template;

class ContentReader : public FieldReport {
  public:
    ContentReader(std::string file, std::vector<ContentError>& problems)
        : file_(std::move(file)), problems_(problems) {}
    virtual ~ContentReader() = default;
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    const std::string& file() const { return file_; }
    // "NotFloor.power", "Abilities/Attack: Attack.targets[2]", ...
    std::string fieldPath() const;

    // Runs `read` with `segment` added to the field path ("[3]" for a list element); whatever it
    // throws becomes a problem at that path.
    template <typename F>
    void within(std::string_view segment, F&& read) {
        segments_.emplace_back(segment);
        try {
            read();
        } catch (const std::exception& e) {
            problem(e.what());
        }
        segments_.pop_back();
    }
    void problem(std::string message);
    std::size_t problemCount() const { return problems_.size(); }
    // A problem at `field` below the current field path (what the classes' checks report).
    void fieldProblem(std::string_view field, std::string message) override {
        within(field, [&] { problem(std::move(message)); });
    }

    // A template by name; a missing one is an error.
    virtual const Template* templateNamed(std::string_view name) = 0;
    // A data asset by name; a missing one is an error; nullptr when it names an asset whose own
    // file is broken (that file's problems are reported already).
    virtual std::shared_ptr<Asset> assetNamed(std::string_view name) = 0;
    // Calls `assign` with the object at `path` (names separated by '/', "" for the root) once the
    // template tree is complete. A missing object, or an error thrown by assign, is a problem at
    // the current field path.
    virtual void deferReference(std::string path, std::function<void(GameObject&)> assign) = 0;
    // Runs `check` once every template has been built; what it throws is a problem here.
    virtual void deferCheck(std::function<void()> check) = 0;
    virtual const ClassRegistry& classes() const = 0;

  protected:
    // Takes the current field path, so that deferred work reports where it was asked for.
    struct Place {
        std::string field;
    };
    Place place() const { return {fieldPath()}; }
    void problemAt(const Place& at, std::string message);

    std::vector<std::string> segments_;

  private:
    std::string file_;
    std::vector<ContentError>& problems_;
};

// "name[index]", the field path segment of a list element ("[3]" without a name).
std::string indexedSegment(std::string_view name, std::size_t index);

// Small helpers over JSON values, so that kinds written in headers need not include the JSON
// library.
namespace content_json {
bool isNull(const Json& j);
bool isArray(const Json& j);
bool isObject(const Json& j);
std::size_t size(const Json& j);  // elements of an array, members of an object
const Json& at(const Json& array, std::size_t index);
// The member of an object, or nullptr.
const Json* member(const Json& object, std::string_view key);
// Every member of an object, in file order.
void forEachMember(const Json& object,
                   const std::function<void(const std::string& key, const Json& value)>& fn);
// For messages: "the number 3", "the text \"x\"", "a list", ...
std::string describe(const Json& j);
// Reads {"<key>": "Name"}: the name; nothing for null; anything else is an error.
std::optional<std::string> referenceName(const Json& j, std::string_view key);
// Throws a GameError saying what was expected and what was found.
[[noreturn]] void expected(std::string_view what, const Json& found);
}  // namespace content_json

}  // namespace cg
