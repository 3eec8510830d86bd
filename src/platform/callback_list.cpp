#include "platform/callback_list.h"

#include <nlohmann/json.hpp>

#include "platform/asset.h"
#include "platform/behaviour.h"
#include "platform/class_registry.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace cg {
namespace {
const Symbol& setActiveSymbol() {
    static const Symbol s("setActive");
    return s;
}

Value readArgument(const Json& j, ContentReader& reader, Value& slot) {
    using content_json::expected;
    switch (j.type()) {
        case Json::value_t::boolean:
            return Value(j.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return Value(j.get<std::int64_t>());
        case Json::value_t::number_float:
            return Value(j.get<double>());
        case Json::value_t::string:
            return Value(j.get<std::string>());
        case Json::value_t::null:
            return Value();
        case Json::value_t::array:
            if (j.size() == 2 && j[0].is_number() && j[1].is_number()) {
                if (j[0].is_number_integer() && j[1].is_number_integer())
                    return Value(Vec2i{j[0].get<int>(), j[1].get<int>()});
                return Value(Vec2{j[0].get<float>(), j[1].get<float>()});
            }
            expected("an argument", j);
        case Json::value_t::object:
            if (content_json::member(j, "asset")) {
                auto assetName = content_json::referenceName(j, "asset");
                std::shared_ptr<Asset> a = reader.assetNamed(*assetName);
                return Value(static_cast<Object*>(a.get()));
            }
            if (auto path = content_json::member(j, "ref"); path && path->is_string() && j.size() == 1) {
                Value* target = &slot;
                reader.deferReference(path->get<std::string>(),
                                      [target](GameObject& o) { *target = Value(&o); });
                return Value();
            }
            expected("an argument", j);
        default:
            expected("an argument", j);
    }
}

void readCall(AuthoredCall& call, const Json& j, ContentReader& reader) {
    using content_json::expected;
    if (!j.is_object()) expected("a call {\"target\", \"operation\", \"args\"}", j);
    std::string target, className, operation;
    const Json* args = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "target" || key == "class" || key == "operation") {
            if (!it->is_string()) expected("a text in \"" + key + "\"", *it);
            (key == "target" ? target : key == "class" ? className : operation) = it->get<std::string>();
        } else if (key == "args") {
            if (!it->is_array()) expected("a list of arguments", *it);
            args = &*it;
        } else {
            throw GameError("unknown key \"" + key + "\" in a call");
        }
    }
    if (!content_json::member(j, "target")) throw GameError("a call needs a \"target\"");
    if (operation.empty()) throw GameError("a call needs an \"operation\"");
    const ClassInfo* named = nullptr;
    if (!className.empty()) {
        named = reader.classes().find(className);
        if (!named) throw GameError("unknown class \"" + className + "\"");
        if (!named->isA(Behaviour::staticClass()))
            throw GameError("class " + className + " is not a behaviour class");
        if (!named->findOperation(operation))
            throw GameError("class " + className + " has no operation \"" + operation + "\"");
    }
    call.operation = Symbol(operation);
    call.args.resize(args ? args->size() : 0);
    for (std::size_t i = 0; i < call.args.size(); ++i)
        reader.within(indexedSegment("args", i),
                      [&] { call.args[i] = readArgument((*args)[i], reader, call.args[i]); });
    AuthoredCall* slot = &call;
    reader.deferReference(target, [slot, named, target, operation](GameObject& object) {
        std::size_t argc = slot->args.size();
        for (const auto& b : object.behaviours()) {
            if (named && !b->classInfo().isA(*named)) continue;
            const Operation* op = b->classInfo().findOperation(slot->operation);
            if (!op) continue;
            if (op->arity != argc)
                throw GameError("operation " + operation + " of " + std::string(b->className()) + " takes " +
                                std::to_string(op->arity) + " arguments, got " + std::to_string(argc));
            slot->target = Weak<Object>(b.get());
            return;
        }
        if (named) throw GameError("the object at \"" + target + "\" has no " + std::string(named->name()));
        if (slot->operation == setActiveSymbol() && argc == 1) {
            slot->target = Weak<Object>(&object);
            return;
        }
        throw GameError("no behaviour of the object at \"" + target + "\" has an operation \"" + operation +
                        "\"");
    });
}
}  // namespace

void CallbackList::invoke() const {
    for (const AuthoredCall& call : calls) {
        Object* target = call.target.get();
        if (!target) {
            if (call.target.isSet()) log::warn("authored call {}: its target is gone", call.operation.name());
            continue;
        }
        if (auto* b = dynamic_cast<Behaviour*>(target)) {
            if (const Operation* op = b->classInfo().findOperation(call.operation))
                op->call(*b, call.args);
            else
                throw GameError("class " + std::string(b->className()) + " has no operation " +
                                std::string(call.operation.name()));
        } else if (auto* o = dynamic_cast<GameObject*>(target); o && call.operation == setActiveSymbol()) {
            o->setActive(call.args.at(0).toBool());
        }
    }
}

namespace detail {
void readCallbacks(CallbackList& list, const Json& j, ContentReader& reader) {
    list.calls.clear();
    if (j.is_null()) return;
    if (!j.is_array()) content_json::expected("a list of calls", j);
    list.calls.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        reader.within(indexedSegment("", i), [&] { readCall(list.calls[i], j[i], reader); });
}

void copyCallbacks(CallbackList& to, const CallbackList& from, const CloneMap* map) {
    to.calls.resize(from.calls.size());
    for (std::size_t i = 0; i < from.calls.size(); ++i) {
        const AuthoredCall& f = from.calls[i];
        AuthoredCall& t = to.calls[i];
        t.operation = f.operation;
        Object* mapped = map ? map->find(f.target.get()) : nullptr;
        t.target = mapped ? Weak<Object>(mapped) : f.target;
        t.args.resize(f.args.size());
        for (std::size_t k = 0; k < f.args.size(); ++k) t.args[k] = map ? map->remap(f.args[k]) : f.args[k];
    }
}
}  // namespace detail

}  // namespace cg
