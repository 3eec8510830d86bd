/*
 * Converts objects and records to archives and back by walking their field descriptions.
 * savedValue turns one field into a value and restoreValue does the reverse; both choose by the
 * field's kind and recurse into records and assets. Numbers, truth values and enumerations are
 * saved as texts, and kinds that cannot be saved leave no key behind. Restoring is driven by the
 * entries of the archive and works in place, so a field without an entry keeps its present value
 * and an entry without a matching field is ignored.
 */
#include "core/archive/base_archive.h"

#include <charconv>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "core/archive/archivable_asset.h"
#include "core/archive/archive_messages.h"
#include "core/archive/number_text.h"
#include "core/resource_loader.h"
#include "platform/asset.h"
#include "platform/error.h"

namespace cg {
namespace {
namespace msg = archive_messages;

// Shared by assetArchive, which writes the name under this key, and restoredAsset, which looks the
// stored asset up by it.
constexpr std::string_view kAssetNameKey = "prefabName";

// Returns null for a key that is not among the given fields; the caller then skips that entry.
const FieldInfo* findConsidered(const std::vector<const FieldInfo*>& fields, const std::string& name) {
    for (const FieldInfo* f : fields)
        if (f->name() == name) return f;
    return nullptr;
}

// Archive is the one custom type that is saved and restored here. The check also makes the casts
// of the field's address to Archive valid.
bool isArchiveKind(const Kind& kind) {
    return kind.category() == KindCategory::Custom && kind.type() == typeid(Archive);
}

std::string numberText(const Kind& kind, const Value& value) {
    if (kind.isIntegral()) return std::to_string(value.toInt());
    // Narrowed back to float first, so that 0.1f gets the short text of a float and not the digits
    // of the widened double, 0.10000000149011612.
    if (kind.type() == typeid(float)) return shortestNumberText(static_cast<float>(value.toDouble()));
    return shortestNumberText(value.toDouble());
}

std::string enumText(const Kind& kind, const Value& value) {
    std::int64_t number = value.toInt();
    // If several names share a number, the first in the table is used. A number without a name,
    // say 7, is saved as "7", which enumValue reads back as a number.
    for (const EnumValueName& v : kind.enumValues())
        if (v.value == number) return std::string(v.name);
    return std::to_string(number);
}

Archive assetArchive(const Asset& asset) {
    // Such an asset supplies its whole archive, and no name is added here. restoredAsset still
    // requires the name key, so getArchive() has to include it.
    if (auto* own = dynamic_cast<const ArchivableAsset*>(&asset)) return own->getArchive();
    Archive archive = getBaseArchive(asset, asset.classInfo());
    archive.Add(std::string(kAssetNameKey), asset.assetName());
    return archive;
}

// The value a field of this kind is saved as, or nothing when it is not saved.
std::optional<ArchiveValue> savedValue(const Kind& kind, const void* address) {
    switch (kind.category()) {
        case KindCategory::Number:
            return ArchiveValue(numberText(kind, kind.get(address)));
        case KindCategory::Bool:
            return ArchiveValue(kind.get(address).toBool() ? "True" : "False");
        case KindCategory::Enum:
            return ArchiveValue(enumText(kind, kind.get(address)));
        case KindCategory::Record:
            return ArchiveValue(getRecordBaseArchive(address, *kind.record()));
        case KindCategory::Text:
            return ArchiveValue(kind.get(address).toText());
        case KindCategory::Asset: {
            auto* asset = dynamic_cast<const Asset*>(kind.get(address).toObject());
            // A null reference, or an object that is not an Asset, is left out of the archive.
            // Restoring therefore does not clear the field; it stays as it was.
            if (!asset) return std::nullopt;
            return ArchiveValue(assetArchive(*asset));
        }
        case KindCategory::Custom:
            // The nested archive is copied, so later changes to the field do not reach the saved
            // value.
            if (isArchiveKind(kind)) return ArchiveValue(*static_cast<const Archive*>(address));
            return std::nullopt;
        case KindCategory::List:
        case KindCategory::Template:
        case KindCategory::ObjectRef:
        case KindCategory::Callbacks:
            return std::nullopt;
    }
    return std::nullopt;
}

[[noreturn]] void cannotConvert(const std::string& typeName, const ArchiveValue& value) {
    throw GameError(std::string(msg::kCannotConvert) + typeName + std::string(msg::kCannotConvertValue) +
                    (value.isScalar() ? value.scalarText() : value.kindName()));
}

Value integerValue(const Kind& kind, const ArchiveValue& value) {
    if (kind.type() == typeid(int)) return Value(Archive::readInt(value));
    // Other widths: read as a floating-point number and truncated toward zero, like int.
    double number = std::trunc(Archive::readDouble(value));
    // Converting a double outside the 64-bit range is undefined, hence the check before the cast.
    // The lower bound, -2^63, is itself valid, while 2^63 is already one too large. The condition
    // is written as a negation so that NaN, for which both comparisons are false, is refused too.
    // A value of -2.7 has become -2 by now and passes.
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
        cannotConvert(kind.name(), value);
    return Value(static_cast<std::int64_t>(number));
}

// A value name, or a number (what a value outside the table was saved as).
Value enumValue(const ArchiveValue& value) {
    std::string text = Archive::readText(value);
    std::int64_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must parse: "12" and "-3" are numbers, while "12a" or a number too large for
    // 64 bits is passed on as a name.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return Value(number);
    return Value(std::move(text));
}

// A new run-time copy of the stored asset the nested record names, restored from it.
std::shared_ptr<Asset> restoredAsset(const Kind& kind, const ArchiveValue& value) {
    const Archive& nested = Archive::readArchive(value);
    std::optional<std::string> name = nested.get<std::string>(std::string(kAssetNameKey));
    if (!name) throw GameError("the saved " + kind.name() + " has no \"prefabName\"");
    std::shared_ptr<Asset> stored = ResourceLoader::getDataAsset(*name);
    if (!stored) throw GameError("no data asset named " + *name + " to restore a " + kind.name() + " from");
    // The archive is applied to a clone, so the stored asset keeps its own values for later
    // restores.
    std::shared_ptr<Asset> copy = stored->clone();
    // Mirrors the choice in assetArchive: an asset that writes its own archive also reads it. For
    // other assets the name entry is skipped, unless the class has an archived field called
    // prefabName.
    if (auto* own = dynamic_cast<ArchivableAsset*>(copy.get()))
        own->initializeByArchive(nested);
    else
        initializeByBaseArchive(*copy, copy->classInfo(), nested);
    return copy;
}

void restoreValue(const Kind& kind, void* address, const ArchiveValue& value) {
    switch (kind.category()) {
        case KindCategory::Number:
            if (kind.isIntegral())
                kind.set(address, integerValue(kind, value));
            else if (kind.type() == typeid(float))
                kind.set(address, Value(Archive::readFloat(value)));
            else
                kind.set(address, Value(Archive::readDouble(value)));
            return;
        case KindCategory::Bool:
            kind.set(address, Value(Archive::readBool(value)));
            return;
        case KindCategory::Enum:
            kind.set(address, enumValue(value));
            return;
        case KindCategory::Record:
            // The record is updated where it lies, so members missing from the nested archive keep
            // their values.
            initializeRecordByBaseArchive(address, *kind.record(), Archive::readArchive(value));
            return;
        case KindCategory::Text:
            kind.set(address, Value(Archive::readText(value)));
            return;
        case KindCategory::Asset: {
            std::shared_ptr<Asset> copy = restoredAsset(kind, value);
            kind.set(address, Value(static_cast<Object*>(copy.get())));
            return;
        }
        case KindCategory::Custom:
            // Replaces the field's whole archive; entries it held before are not merged with the
            // saved ones.
            if (isArchiveKind(kind)) *static_cast<Archive*>(address) = Archive::readArchive(value);
            return;
        case KindCategory::List:
        case KindCategory::Template:
        case KindCategory::ObjectRef:
        case KindCategory::Callbacks:
            return;  // never saved, so never restored
    }
}

}  // namespace

// The field names are distinct, so the records are built without searching them.
Archive getBaseArchive(const Object& object, const ClassInfo& cls) {
    // Room for the few keys the objects' own archives add after the fields (name, template,
    // activity, abilities), so that they do not move the record.
    constexpr std::size_t kAddedKeys = 4;
    // Entries follow the order of archiveFields(), and the writer keeps that order in the text.
    const std::vector<const FieldInfo*>& fields = cls.archiveFields();
    Archive archive;
    archive.reserve(fields.size() + kAddedKeys);
    for (const FieldInfo* f : fields)
        if (auto value = savedValue(f->kind(), f->address(static_cast<const void*>(&object))))
            archive.AddNew(f->name(), std::move(*value));
    return archive;
}

// Tells whether the class considers the name for archiving, not whether a given object has saved
// it: a field holding a null asset still counts.
bool isBaseArchiveField(const ClassInfo& cls, std::string_view name) {
    for (const FieldInfo* f : cls.archiveFields())
        if (f->name() == name) return true;
    return false;
}

// cls must describe the actual object, since the field addresses are computed from it. If a value
// cannot be converted, the exception leaves the fields of earlier entries already restored.
Object& initializeByBaseArchive(Object& object, const ClassInfo& cls, const Archive& archive) {
    const std::vector<const FieldInfo*>& fields = cls.archiveFields();
    for (const auto& entry : archive.entries())
        if (const FieldInfo* f = findConsidered(fields, entry.key()))
            restoreValue(f->kind(), f->address(static_cast<void*>(&object)), entry.value);
    return object;
}

// record is an untyped address and must point to a record of the type info describes. Unlike for
// objects, the full field list is used, not a selection for archiving.
Archive getRecordBaseArchive(const void* record, const RecordInfo& info) {
    Archive archive;
    archive.reserve(info.fields().size());
    for (const FieldInfo& f : info.fields())
        if (auto value = savedValue(f.kind(), f.address(record))) archive.AddNew(f.name(), std::move(*value));
    return archive;
}

// Counterpart of getRecordBaseArchive, with the same demand on record and info. Records inside
// records come back here through restoreValue.
void initializeRecordByBaseArchive(void* record, const RecordInfo& info, const Archive& archive) {
    for (const auto& entry : archive.entries())
        if (const FieldInfo* f = info.findField(entry.key()))
            restoreValue(f->kind(), f->address(record), entry.value);
}

}  // namespace cg
