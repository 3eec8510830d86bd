#pragma once
// AnyObjectRef: a field that names any stored object of the content: a template, a data asset, an
// image or a sound. In content it is written like the reference of its sort:
//   {"prefab": "Knight"}   {"asset": "Heal2"}   {"sprite": "knight_face"}   {"sound": "hit"}   null
// Templates and data assets are found by name when the content is read (a missing one is a problem
// of the file); images and sounds are names only (see media_refs.h). Copies share what they name.
#include <memory>
#include <string>
#include <string_view>

#include "platform/asset.h"
#include "platform/content_template.h"
#include "platform/field_kind.h"
#include "platform/media_refs.h"

namespace cg {

class AnyObjectRef {
  public:
    enum class Type { None, Template, Asset, Sprite, Sound };

    AnyObjectRef() = default;
    AnyObjectRef(const Template* t);
    AnyObjectRef(std::shared_ptr<Asset> asset);
    AnyObjectRef(SpriteRef sprite);
    AnyObjectRef(SoundRef sound);

    Type type() const { return type_; }
    explicit operator bool() const { return type_ != Type::None; }

    // The template, or nullptr when this names something else.
    const Template* getTemplate() const { return template_; }
    // The data asset, or nullptr when this names something else.
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    template <typename T>
    std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    // The image or sound, or an empty reference when this names something else.
    SpriteRef sprite() const { return type_ == Type::Sprite ? SpriteRef{media_} : SpriteRef{}; }
    SoundRef sound() const { return type_ == Type::Sound ? SoundRef{media_} : SoundRef{}; }

    // The name of what is named, whatever its sort; empty for none.
    std::string_view name() const;

    friend bool operator==(const AnyObjectRef& a, const AnyObjectRef& b) {
        return a.type_ == b.type_ && a.template_ == b.template_ && a.asset_ == b.asset_ &&
               a.media_ == b.media_;
    }

  private:
    Type type_ = Type::None;
    const Template* template_ = nullptr;
    std::shared_ptr<Asset> asset_;
    std::string media_;
};

namespace detail {
void readAnyObjectRef(AnyObjectRef& v, const Json& j, ContentReader& r);
void setAnyObjectRef(AnyObjectRef& v, const Value& x);
}  // namespace detail

template <>
struct FieldKind<AnyObjectRef> {
    static constexpr KindCategory category = KindCategory::Custom;
    static std::string name() { return "any stored object"; }
    // A template reads as its prototype's root, a data asset as itself, an image or a sound as its name.
    static Value get(const AnyObjectRef& v);
    // From a template's prototype root, a data asset, or null (a name alone cannot tell an image
    // from a sound: an error).
    static void set(AnyObjectRef& v, const Value& x) { detail::setAnyObjectRef(v, x); }
    static void read(AnyObjectRef& v, const Json& j, ContentReader& r) { detail::readAnyObjectRef(v, j, r); }
};

}  // namespace cg
