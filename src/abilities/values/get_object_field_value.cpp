/*
 * Reads a named public field from whatever obj refers to, trying a data asset first and a template
 * second. Each way of failing has its own GameError, which begins with the strategy's scene
 * object.
 */
#include "abilities/values/get_object_field_value.h"

#include "platform/behaviour.h"
#include "platform/error.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(GetObjectFieldValue)

void GetObjectFieldValue::describe(ClassBuilder<GetObjectFieldValue>& c) {
    c.field("obj", &GetObjectFieldValue::obj).field("fieldName", &GetObjectFieldValue::fieldName);
}

namespace {
// A private field is reported just like a missing one, so callers need a single null check.
const FieldInfo* publicField(const ClassInfo& info, const std::string& name) {
    const FieldInfo* f = info.findField(name);
    return f && !f->isPrivate() ? f : nullptr;
}
}  // namespace

Value GetObjectFieldValue::getValue() {
    std::string where = "GetObjectFieldValue on " + gameObject().name() + ": ";
    if (const auto& asset = obj.asset()) {
        if (const FieldInfo* f = publicField(asset->classInfo(), fieldName)) return f->get(*asset);
        throw GameError(where + "the data asset " + std::string(obj.name()) + " has no public field " +
                        fieldName);
    }
    if (const Template* t = obj.getTemplate()) {
        // Components are tried in the order getBehaviours lists them and the first match wins, so
        // a field name shared by two components reads from the earlier one.
        for (const Behaviour* b : t->root().getBehaviours<Behaviour>())
            if (const FieldInfo* f = publicField(b->classInfo(), fieldName)) return f->get(*b);
        throw GameError(where + "the template " + t->name() + " has no component with a public field " +
                        fieldName);
    }
    throw GameError(where + "obj names no template or data asset");
}

}  // namespace cg
