/*
 * Holds the table of fields, properties, operations and checks of one class and answers lookups
 * that also cover its bases. The add functions fill the table, normally while the constructor runs
 * the describer. The first lookup then merges the whole base chain into cached lists, and a later
 * add clears the flags of the caches it affects. The caches point into the vectors of this class
 * and its bases, so a base must be fully described before a derived class is first queried.
 */
#include "platform/class_info.h"

#include <algorithm>

#include "platform/behaviour.h"

namespace cg {
namespace {
// Keys that content uses beside the fields of a component.
bool isReservedFieldName(std::string_view name) {
    return name == "class" || name == "enabled";
}
}  // namespace

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base, Factory factory, Describer describe)
    : name_(name), base_(base), factory_(factory) {
    // Runs in the body, when all members are initialised, because the describer calls back into
    // the add functions of this object.
    if (describe) describe(*this);
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

std::unique_ptr<Object> ClassInfo::createObject() const {
    if (!factory_) throw GameError("class " + name_ + " is abstract and cannot be created");
    return factory_();
}

std::unique_ptr<Behaviour> ClassInfo::create() const {
    if (!isA(Behaviour::staticClass())) throw GameError("class " + name_ + " is not a behaviour class");
    // The isA check above is what makes this downcast valid; the released pointer goes straight
    // into the new owner.
    return std::unique_ptr<Behaviour>(static_cast<Behaviour*>(createObject().release()));
}

void ClassInfo::addOperation(Operation op) {
    operations_.push_back(std::move(op));
    // The push may move the operations that lookup_ points to, so the table has to be rebuilt
    // before its next use.
    lookupBuilt_ = false;
}

FieldInfo& ClassInfo::lastField() {
    if (fields_.empty()) throw GameError("class " + name_ + " has no field to give a range");
    return fields_.back();
}

void ClassInfo::runChecks(const Object& self, FieldReport& report) const {
    // The recursion goes up to the root class before any check of this class runs, so a derived
    // check reports after those of its bases.
    if (base_) base_->runChecks(self, report);
    for (const Check& c : checks_) c(self, report);
}

void ClassInfo::addField(FieldInfo field) {
    if (isReservedFieldName(field.name()))
        throw GameError("class " + name_ + " may not name a field \"" + field.name() + "\"");
    // Only this class's own fields are compared, so a derived class may declare a name again that
    // a base already uses.
    for (const FieldInfo& f : fields_)
        if (f.name() == field.name())
            throw GameError("class " + name_ + " declares the field " + f.name() + " twice");
    field.class_ = this;
    field.order_ = fields_.size();
    fields_.push_back(std::move(field));
    // Both caches go stale: the lookup lists hold pointers into fields_, which the push may have
    // moved, and the copy plan lacks the new field.
    fieldsBuilt_ = false;
    fieldCopiesBuilt_ = false;
}

void ClassInfo::addProperty(PropertyInfo property) {
    for (const PropertyInfo& p : properties_)
        if (p.name() == property.name())
            throw GameError("class " + name_ + " declares the property " + p.name() + " twice");
    property.class_ = this;
    properties_.push_back(std::move(property));
}

void ClassInfo::buildLookup() const {
    lookup_.clear();
    // Walks from this class towards the root and keeps the first entry of each name, which is how
    // a derived operation hides a base's one. Sorting has to wait until the walk is done, since it
    // loses that order.
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const Operation& op : c->operations_)
            if (std::none_of(lookup_.begin(), lookup_.end(), [&](auto& e) { return e.first == op.name; }))
                lookup_.emplace_back(op.name, &op);
    std::sort(lookup_.begin(), lookup_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    operationMask_ = 0;
    for (const auto& entry : lookup_) operationMask_ |= entry.first.maskBit();
    lookupBuilt_ = true;
}

const Operation* ClassInfo::findOperation(Symbol name) const {
    if (!lookupBuilt_) buildLookup();
    auto it = std::lower_bound(lookup_.begin(), lookup_.end(), name,
                               [](const auto& e, Symbol n) { return e.first < n; });
    // lower_bound gives the first entry not less than the name, which may be a different name or
    // the end, so both are ruled out here.
    return it != lookup_.end() && it->first == name ? it->second : nullptr;
}

const Operation& ClassInfo::operation(std::string_view name) const {
    if (const Operation* op = findOperation(name)) return *op;
    throw GameError("class " + name_ + " has no operation " + std::string(name));
}

void ClassInfo::buildFieldLookup() const {
    allFields_.clear();
    archiveFields_.clear();
    fieldLookup_.clear();
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const FieldInfo& f : c->fields_) {
            // This list takes fields with repeated names too, so a hidden base field is still
            // copied by clones; the two lists below take a name once.
            allFields_.push_back(&f);
            if (std::none_of(fieldLookup_.begin(), fieldLookup_.end(),
                             [&](auto& e) { return e.first == f.name(); }))
                fieldLookup_.emplace_back(f.name(), &f);
            // A base's private field is dropped before names are compared, so it does not hide a
            // field of the same name farther up. In fieldLookup_ it does hide it.
            if ((c == this || !f.isPrivate()) &&
                std::none_of(archiveFields_.begin(), archiveFields_.end(),
                             [&](const FieldInfo* a) { return a->name() == f.name(); }))
                archiveFields_.push_back(&f);
        }
    // Only the lookup table is sorted, for the binary search in findField; the other two lists
    // keep declaration order, nearest class first.
    std::sort(fieldLookup_.begin(), fieldLookup_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    fieldsBuilt_ = true;
}

const std::vector<const FieldInfo*>& ClassInfo::fields() const {
    if (!fieldsBuilt_) buildFieldLookup();
    return allFields_;
}

const std::vector<const FieldInfo*>& ClassInfo::archiveFields() const {
    if (!fieldsBuilt_) buildFieldLookup();
    return archiveFields_;
}

const std::vector<ClassInfo::FieldCopy>& ClassInfo::fieldCopies(const Object& sample) const {
    // The sample is measured on the first call only; later calls return the stored plan whatever
    // object they pass.
    if (fieldCopiesBuilt_) return fieldCopies_;
    const auto* base = reinterpret_cast<const unsigned char*>(&sample);
    std::vector<FieldCopy> plain, others;
    for (const FieldInfo* f : fields()) {
        // Offsets count from the Object part of the sample, so whoever applies them must start
        // from an Object pointer as well, as Cloner::copyFields does.
        const auto* at = static_cast<const unsigned char*>(f->address(static_cast<const void*>(&sample)));
        FieldCopy c{at - base, f->kind().plainCopySize(), &f->kind()};
        (c.plainSize ? plain : others).push_back(c);
    }
    // A member declared twice (by a class and again by a derived one) is copied once.
    std::sort(plain.begin(), plain.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    fieldCopies_.clear();
    for (const FieldCopy& c : plain) {
        if (!fieldCopies_.empty()) {
            FieldCopy& last = fieldCopies_.back();
            auto end = last.offset + static_cast<std::ptrdiff_t>(last.plainSize);
            // Ranges that touch or overlap are merged: 4 bytes at 8 and 4 bytes at 12 have end =
            // 12 and become 8 bytes at 8. With a gap, such as 1 byte at 8 and 4 at 12, they stay
            // apart, so bytes of undeclared members between them are not overwritten.
            if (c.offset <= end) {
                // The max keeps a smaller range inside a larger one from shortening it: 8 bytes at
                // 8 followed by 4 bytes at 8 stays 8 bytes.
                last.plainSize = static_cast<std::size_t>(
                    std::max(end, c.offset + static_cast<std::ptrdiff_t>(c.plainSize)) - last.offset);
                continue;
            }
        }
        fieldCopies_.push_back(c);
    }
    fieldCopies_.insert(fieldCopies_.end(), others.begin(), others.end());
    fieldCopiesBuilt_ = true;
    return fieldCopies_;
}

const FieldInfo* ClassInfo::findField(std::string_view name) const {
    if (!fieldsBuilt_) buildFieldLookup();
    auto it = std::lower_bound(fieldLookup_.begin(), fieldLookup_.end(), name,
                               [](const auto& e, std::string_view n) { return e.first < n; });
    return it != fieldLookup_.end() && it->first == name ? it->second : nullptr;
}

const FieldInfo& ClassInfo::field(std::string_view name) const {
    if (const FieldInfo* f = findField(name)) return *f;
    throw GameError("class " + name_ + " has no field " + std::string(name));
}

const PropertyInfo* ClassInfo::findProperty(std::string_view name) const {
    // Properties have no cached table; the walk starts at this class, so its property is found
    // before a base's of the same name.
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const PropertyInfo& p : c->properties_)
            if (p.name() == name) return &p;
    return nullptr;
}

const PropertyInfo& ClassInfo::property(std::string_view name) const {
    if (const PropertyInfo* p = findProperty(name)) return *p;
    throw GameError("class " + name_ + " has no property " + std::string(name));
}

std::string_view FieldInfo::declaringName() const {
    if (class_) return class_->name();
    if (record_) return record_->name();
    return {};
}

void PropertyInfo::set(Object& object, const Value& value) const {
    // An empty setter marks a property declared with a getter only.
    if (!setter_)
        throw GameError("property " + name_ + " of class " + std::string(class_ ? class_->name() : "?") +
                        " is read-only");
    setter_(object, value);
}

}  // namespace cg
