#pragma once
// Asset: the base of data assets, the named, shared configuration objects of content (conditions,
// effects, waves, lists, keywords). They are not scene objects: they get no lifecycle calls, live
// as long as someone holds them, and are shared by everything that refers to them. The stored
// assets of the content store are never changed; code that needs to change one works on a
// run-time copy (clone()).
//
// A data asset class declares itself like a behaviour class (CG_CLASS / CG_DEFINE_CLASS with a
// `describe` listing its fields) and is registered in the ClassRegistry so that content can name
// it: {"class": "AddPowerEffe", "howMany": 2}.
//
// A field holding a data asset is a std::shared_ptr<T> of the asset's class; content writes
// {"asset": "Name"} (or null); a clone of a tree or an asset shares it. The content store owns its
// assets: a reference read from content does not (so that assets may refer to one another in a
// loop) and is valid as long as the store, which lives for the whole process. A run-time copy is
// owned by the pointers that hold it.
#include <memory>
#include <string>

#include "platform/class_info.h"
#include "platform/object.h"

namespace cg {

class Asset : public Object, public std::enable_shared_from_this<Asset> {
  public:
    Asset();
    ~Asset() override;

    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }
    std::string_view className() const { return classInfo().name(); }

    // The name of the stored asset (its file name); a run-time copy keeps it; empty for an asset
    // made in code.
    const std::string& assetName() const { return assetName_; }

    // A run-time copy: an object of the same class with every declared field copied; references
    // to other data assets and templates stay shared.
    std::shared_ptr<Asset> clone() const;

  protected:
    // Runs once, when the content store has read every data asset and template.
    virtual void onLoaded() {}

  private:
    friend class ContentStore;
    std::string assetName_;
};

// A run-time copy with its own type.
template <typename T>
requires std::derived_from<T, Asset> std::shared_ptr<T> cloneAsset(const T& asset) {
    return std::static_pointer_cast<T>(asset.clone());
}

namespace detail {
// The shared owner of a data asset reached through a plain pointer (a Value, say).
std::shared_ptr<Asset> shareAsset(Object* object);
}  // namespace detail

template <typename T>
requires std::derived_from<std::remove_const_t<T>, Asset>
struct FieldKind<std::shared_ptr<T>> {
    using U = std::remove_const_t<T>;
    static constexpr KindCategory category = KindCategory::Asset;
    static std::string name() { return "data asset " + std::string(U::staticClass().name()); }
    static const ClassInfo* targetClass() { return &U::staticClass(); }
    static Value get(const std::shared_ptr<T>& v) {
        return Value(static_cast<Object*>(const_cast<U*>(v.get())));
    }
    static void set(std::shared_ptr<T>& v, const Value& x) {
        std::shared_ptr<Asset> a = detail::shareAsset(x.toObject());
        if (!a) {
            v.reset();
            return;
        }
        auto t = std::dynamic_pointer_cast<U>(a);
        if (!t) throw GameError("value is not a " + name());
        v = std::move(t);
    }
    static void read(std::shared_ptr<T>& v, const Json& j, ContentReader& r) {
        v.reset();
        auto assetName = content_json::referenceName(j, "asset");
        if (!assetName) return;
        std::shared_ptr<Asset> a = r.assetNamed(*assetName);
        if (!a) return;
        auto t = std::dynamic_pointer_cast<U>(a);
        if (!t)
            throw GameError("data asset " + *assetName + " is a " + std::string(a->className()) + ", not a " +
                            std::string(U::staticClass().name()));
        v = std::move(t);
    }
};

}  // namespace cg
