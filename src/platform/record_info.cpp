/*
 * Fills a record's field table by running its describer in the constructor, then serves lookups by
 * a linear search in declaration order.
 */
#include "platform/record_info.h"

#include "platform/error.h"

namespace cg {

RecordInfo::RecordInfo(Describer describe) {
    describe(*this);
}

void RecordInfo::addField(FieldInfo field) {
    for (const FieldInfo& f : fields_)
        if (f.name() == field.name())
            throw GameError("record " + name_ + " declares the field " + f.name() + " twice");
    // The field points back to this object, which therefore must stay at its address. The order is
    // the index before the push, so the first field gets 0.
    field.record_ = this;
    field.order_ = fields_.size();
    if (field.kind().hasReferences()) hasReferences_ = true;
    fields_.push_back(std::move(field));
}

FieldInfo& RecordInfo::lastField() {
    if (fields_.empty()) throw GameError("record " + name_ + " has no field to give a range");
    // The reference holds only until the next addField, which may reallocate the vector.
    return fields_.back();
}

const FieldInfo* RecordInfo::findField(std::string_view name) const {
    for (const FieldInfo& f : fields_)
        if (f.name() == name) return &f;
    return nullptr;
}

const FieldInfo& RecordInfo::field(std::string_view name) const {
    if (const FieldInfo* f = findField(name)) return *f;
    throw GameError("record " + name_ + " has no field " + std::string(name));
}

}  // namespace cg
