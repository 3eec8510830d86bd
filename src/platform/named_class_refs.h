#pragma once
// References to a template or a data asset of a class that the declaring code cannot name in C++
// because the class lives in a higher layer (a list of piece templates declared below the battle
// code, say). The class is given by its name; the check is the same as for PrefabRef<T> and
// std::shared_ptr<T>: the template's root must carry a component of that class (or of a class
// derived from it), the data asset must be of that class or a derived one.
//
//   inline constexpr char kNotFloor[] = "NotFloor";
//   std::vector<PrefabRefOfClass<kNotFloor>> pieces;     // {"prefab": "Knight"}
//   std::vector<AssetRefOfClass<kEffection>> effects;    // {"asset": "Heal2"}
//
// The higher layer reads the component or the asset with its own type: ref.component<NotFloor>(),
// ref.as<Effection>().
#include <memory>
#include <string>
#include <string_view>

#include "platform/asset.h"
#include "platform/prefab_ref.h"

namespace cg {

namespace detail {
// Whether `cls` is the class named `name` or derives from it.
bool isClassNamed(const ClassInfo& cls, std::string_view name);
// A template whose root carries no component of the named class is an error (a broken or absent
// template is not checked).
void checkTemplateRootNamed(const Template* t, std::string_view className);
// An asset that is not of the named class is an error (no asset is not).
void checkAssetNamed(const Asset* asset, std::string_view className);
}  // namespace detail

template <const char* ClassName>
class PrefabRefOfClass {
  public:
    PrefabRefOfClass() = default;
    PrefabRefOfClass(const Template* t) : template_(t) {}

    static constexpr std::string_view className() { return ClassName; }
    const Template* get() const { return template_; }
    const Template* operator->() const { return template_; }
    explicit operator bool() const { return template_ != nullptr; }
    std::string_view name() const {
        return template_ ? std::string_view(template_->name()) : std::string_view();
    }
    PrefabRef<> ref() const { return PrefabRef<>(template_); }
    // The first T on the template's root, or nullptr.
    template <typename T>
    const T* component() const {
        return template_ ? template_->template component<T>() : nullptr;
    }
    std::unique_ptr<GameObject> instantiate() const { return ref().instantiate(); }

    friend bool operator==(const PrefabRefOfClass&, const PrefabRefOfClass&) = default;

  private:
    const Template* template_ = nullptr;
};

template <const char* ClassName>
class AssetRefOfClass {
  public:
    AssetRefOfClass() = default;
    // An asset of another class is an error.
    AssetRefOfClass(std::shared_ptr<Asset> asset) : asset_(std::move(asset)) {
        detail::checkAssetNamed(asset_.get(), ClassName);
    }

    static constexpr std::string_view className() { return ClassName; }
    Asset* get() const { return asset_.get(); }
    Asset* operator->() const { return asset_.get(); }
    const std::shared_ptr<Asset>& shared() const { return asset_; }
    template <typename T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    explicit operator bool() const { return asset_ != nullptr; }
    std::string_view name() const {
        return asset_ ? std::string_view(asset_->assetName()) : std::string_view();
    }

    friend bool operator==(const AssetRefOfClass&, const AssetRefOfClass&) = default;

  private:
    std::shared_ptr<Asset> asset_;
};

template <const char* ClassName>
struct FieldKind<PrefabRefOfClass<ClassName>> {
    using R = PrefabRefOfClass<ClassName>;
    static constexpr KindCategory category = KindCategory::Template;
    static std::string name() { return "template of " + std::string(ClassName); }
    static Value get(const R& v) { return FieldKind<PrefabRef<>>::get(v.ref()); }
    static void set(R& v, const Value& x) {
        PrefabRef<> t;
        FieldKind<PrefabRef<>>::set(t, x);
        detail::checkTemplateRootNamed(t.get(), ClassName);
        v = R(t.get());
    }
    static void read(R& v, const Json& j, ContentReader& r) {
        PrefabRef<> t;
        FieldKind<PrefabRef<>>::read(t, j, r);
        v = R(t.get());
        const Template* named = t.get();
        if (named) r.deferCheck([named] { detail::checkTemplateRootNamed(named, ClassName); });
    }
};

template <const char* ClassName>
struct FieldKind<AssetRefOfClass<ClassName>> {
    using R = AssetRefOfClass<ClassName>;
    static constexpr KindCategory category = KindCategory::Asset;
    static std::string name() { return "data asset " + std::string(ClassName); }
    static const ClassInfo* targetClass() { return &Asset::staticClass(); }
    static Value get(const R& v) { return Value(static_cast<Object*>(v.get())); }
    static void set(R& v, const Value& x) { v = R(detail::shareAsset(x.toObject())); }
    static void read(R& v, const Json& j, ContentReader& r) {
        v = R();
        auto assetName = content_json::referenceName(j, "asset");
        if (!assetName) return;
        std::shared_ptr<Asset> a = r.assetNamed(*assetName);
        if (!a) return;
        if (!detail::isClassNamed(a->classInfo(), ClassName))
            throw GameError("data asset " + *assetName + " is a " + std::string(a->className()) + ", not a " +
                            std::string(ClassName));
        v = R(std::move(a));
    }
};

}  // namespace cg
