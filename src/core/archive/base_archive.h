#pragma once
// The base archive: an object saved field by field from its table of named values, and restored
// from such a record.
//
// The fields considered are every field declared by the object's own class (private ones too),
// then the non-private fields of each base class, the nearest first. A name already taken by a
// nearer class hides the farther field. Under the field's name the record holds, by kind:
//   number, truth value  its text ("3", "0.5", "True"), so the archive text writes it quoted
//   enumeration          the value name (a value outside the table: its number)
//   record               a nested base archive of the record (a grid cell {"m_X", "m_Y"},
//                        a colour {"r", "g", "b", "a"}, a TimesInt {"isInfinite", "intValue"})
//   text                 the text
//   data asset           the asset's own archive (ArchivableAsset), which carries "prefabName";
//                        an empty reference is left out
//   Archive              the record as it is
// Lists, maps, templates, references to scene objects and callback lists are not saved. A field
// that backs a property is declared under the key its records use.
//
// The restore walks the record's keys; a key that names no considered field is skipped. Numbers
// and truth values are read by the typed archive read, enumerations by value name (or number),
// records filled from the nested record (keys it lacks keep their value), texts and archives
// taken as they are, and a data asset becomes a new run-time copy of the stored asset named by the
// nested "prefabName", restored from the nested record. A value that cannot be converted is a
// GameError; the fields restored before it keep their new values.
#include <optional>
#include <string>

#include "core/archive/archive.h"
#include "platform/class_info.h"
#include "platform/record_info.h"

namespace cg {

Archive getBaseArchive(const Object& object, const ClassInfo& cls);
Object& initializeByBaseArchive(Object& object, const ClassInfo& cls, const Archive& archive);
// Whether the base archive of the class holds (and its restore sets) a field of that name.
bool isBaseArchiveField(const ClassInfo& cls, std::string_view name);

// The same for a plain record (all of its fields are its own).
Archive getRecordBaseArchive(const void* record, const RecordInfo& info);
void initializeRecordByBaseArchive(void* record, const RecordInfo& info, const Archive& archive);

// Objects that know their class (behaviours and data assets).
template <typename T>
requires requires(const T& t) {
    t.classInfo();
}
Archive getBaseArchive(const T& object) {
    return getBaseArchive(object, object.classInfo());
}
template <typename T>
requires requires(T& t) {
    t.classInfo();
}
T& initializeByBaseArchive(T& object, const Archive& archive) {
    initializeByBaseArchive(object, object.classInfo(), archive);
    return object;
}

template <DescribedRecord R>
Archive getBaseArchive(const R& record) {
    return getRecordBaseArchive(&record, recordInfo<R>());
}
// A default record filled from a nested base archive.
template <DescribedRecord R>
R recordFromBaseArchive(const Archive& archive) {
    R record{};
    initializeRecordByBaseArchive(&record, recordInfo<R>(), archive);
    return record;
}
// The record under key, or nothing when the key is absent (a value that is not a record is an error).
template <DescribedRecord R>
std::optional<R> getRecord(const Archive& archive, const std::string& key) {
    const ArchiveValue* value = archive.find(key);
    if (!value) return std::nullopt;
    return recordFromBaseArchive<R>(Archive::readArchive(*value));
}

}  // namespace cg
