#include "platform/any_object_ref.h"

#include <nlohmann/json.hpp>

#include "platform/game_object.h"

namespace cg {

AnyObjectRef::AnyObjectRef(const Template* t) : template_(t) {
    if (t) type_ = Type::Template;
}

AnyObjectRef::AnyObjectRef(std::shared_ptr<Asset> asset) : asset_(std::move(asset)) {
    if (asset_) type_ = Type::Asset;
}

AnyObjectRef::AnyObjectRef(SpriteRef sprite) : media_(std::move(sprite.name)) {
    if (!media_.empty()) type_ = Type::Sprite;
}

AnyObjectRef::AnyObjectRef(SoundRef sound) : media_(std::move(sound.name)) {
    if (!media_.empty()) type_ = Type::Sound;
}

std::string_view AnyObjectRef::name() const {
    switch (type_) {
        case Type::Template:
            return template_->name();
        case Type::Asset:
            return asset_->assetName();
        case Type::Sprite:
        case Type::Sound:
            return media_;
        case Type::None:
            break;
    }
    return {};
}

Value FieldKind<AnyObjectRef>::get(const AnyObjectRef& v) {
    switch (v.type()) {
        case AnyObjectRef::Type::Template:
            return Value(static_cast<Object*>(const_cast<GameObject*>(&v.getTemplate()->root())));
        case AnyObjectRef::Type::Asset:
            return Value(static_cast<Object*>(v.asset().get()));
        case AnyObjectRef::Type::Sprite:
        case AnyObjectRef::Type::Sound:
            return Value(std::string(v.name()));
        case AnyObjectRef::Type::None:
            break;
    }
    return {};
}

namespace detail {

void setAnyObjectRef(AnyObjectRef& v, const Value& x) {
    if (x.isNull()) {
        v = {};
        return;
    }
    Object* o = x.toObject();
    if (!o) {
        if (std::holds_alternative<std::string>(x.storage()))
            throw GameError("a name alone does not tell an image from a sound");
        if (std::holds_alternative<Weak<Object>>(x.storage())) {
            v = {};  // the object is gone
            return;
        }
        throw GameError("value is not a stored object");
    }
    if (auto* root = dynamic_cast<GameObject*>(o)) {
        const Template* t = Template::ofPrototype(root);
        if (!t) throw GameError("object " + root->name() + " is not a stored template");
        v = AnyObjectRef(t);
        return;
    }
    v = AnyObjectRef(shareAsset(o));
}

void readAnyObjectRef(AnyObjectRef& v, const Json& j, ContentReader& r) {
    v = {};
    if (j.is_null()) return;
    static constexpr std::string_view shape =
        "{\"prefab\": name}, {\"asset\": name}, {\"sprite\": name}, {\"sound\": name} or null";
    if (!j.is_object() || j.size() != 1) content_json::expected(shape, j);
    auto member = j.begin();
    const std::string& key = member.key();
    const Json& value = member.value();
    if (key == "prefab") {
        v = AnyObjectRef(r.templateNamed(*content_json::referenceName(j, "prefab")));
    } else if (key == "asset") {
        v = AnyObjectRef(r.assetNamed(*content_json::referenceName(j, "asset")));
    } else if (key == "sprite") {
        v = AnyObjectRef(SpriteRef{readMediaName(value, "sprite")});
    } else if (key == "sound") {
        v = AnyObjectRef(SoundRef{readMediaName(value, "sound")});
    } else {
        content_json::expected(shape, j);
    }
}

}  // namespace detail
}  // namespace cg
