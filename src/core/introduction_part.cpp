/*
 * Turns introduction parts into one string. The list form of getReal limits nesting and joins what
 * the single-part form returns. That form takes the literal content, or reads a property or field
 * of the owner through its class information and formats it by stored type, then adds the tags.
 * Keywords are looked up in ResourceLoader's table on each call, and the nesting count is the only
 * state that renders share.
 */
#include "core/introduction_part.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "core/resource_loader.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace cg {

namespace {

// A variable may name a property that renders an introduction itself; a loop of those is cut.
constexpr int kMaxRenderDepth = 8;
// Number of list renders now running inside one another, across all owners.
int renderDepth = 0;

// Lowers the count in the destructor, so a render that throws still restores it. A copy would
// lower it twice for one raise, hence no copying.
struct DepthGuard {
    DepthGuard() { ++renderDepth; }
    ~DepthGuard() { --renderDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

std::string hexColor(Color c) {
    auto channel = [](float v) {
        // NaN is replaced first because std::clamp would pass it through, and lround has no usable
        // result for it. A channel of 0.5 gives 127.5, rounds to 128 and prints as 80.
        float clamped = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

// A null pointer fails every cast and so gives the empty text, as does an object of another type
// or a behaviour without a game object.
std::string objectText(const Object* o) {
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->name();
    if (auto* b = dynamic_cast<const Behaviour*>(o)) return b->hasGameObject() ? b->gameObject().name() : "";
    if (auto* a = dynamic_cast<const Asset*>(o)) return a->assetName();
    return {};
}

// A value as the text a player sees: whole numbers in decimal, other numbers in their shortest
// form, truth values as True/False, enumerations by value name.
std::string valueText(const Value& v, const Kind* kind) {
    const auto& s = v.storage();
    if (std::holds_alternative<std::monostate>(s)) return {};
    if (auto* b = std::get_if<bool>(&s)) return *b ? "True" : "False";
    if (auto* i = std::get_if<std::int64_t>(&s)) {
        // A number that matches no value name falls through to its decimal form.
        if (kind && kind->category() == KindCategory::Enum)
            for (const EnumValueName& e : kind->enumValues())
                if (e.value == *i) return std::string(e.name);
        return std::to_string(*i);
    }
    if (auto* d = std::get_if<double>(&s)) {
        // Narrowed back to float before printing: 0.1f widened to double would show as
        // 0.10000000149011612 instead of 0.1.
        if (kind && kind->type() == typeid(float)) return fmt::format("{}", static_cast<float>(*d));
        return fmt::format("{}", *d);
    }
    if (auto* text = std::get_if<std::string>(&s)) return *text;
    if (auto* p = std::get_if<Vec2>(&s)) return fmt::format("({}, {})", p->x, p->y);
    if (auto* c = std::get_if<Vec2i>(&s)) return fmt::format("({}, {})", c->x, c->y);
    return objectText(v.toObject());
}

bool isPositiveWholeNumber(const Value& v, const Kind* kind) {
    auto* i = std::get_if<std::int64_t>(&v.storage());
    if (!i) return false;
    // An enumeration is stored as an integer too, so its kind keeps it from getting a plus sign.
    // Without a kind, the stored type alone decides.
    if (kind && !(kind->category() == KindCategory::Number && kind->isIntegral())) return false;
    return *i > 0;
}

}  // namespace

void IntroductionPart::describe(RecordBuilder<IntroductionPart>& r) {
    r.name("IntroductionPart")
        .field("content", &IntroductionPart::content)
        .field("levelUpColor", &IntroductionPart::levelUpColor)
        .field("isVariable", &IntroductionPart::isVariable)
        .field("isNeedPlusChar_IfIspositiveIntVariable",
               &IntroductionPart::isNeedPlusChar_IfIspositiveIntVariable);
}

std::shared_ptr<KeyWord> IntroductionPart::keyWord() const {
    const auto& keyWords = ResourceLoader::KeyWords();
    auto it = keyWords.find(content);
    return it == keyWords.end() ? nullptr : it->second;
}

bool IntroductionPart::IsKeyWord() const {
    return ResourceLoader::KeyWords().contains(content);
}

std::string IntroductionPart::getReal(bool isNeedColor, const Object* belongTo,
                                      const ClassInfo* belongToClass) const {
    std::string text;
    if (isVariable) {
        // Returning here skips the tags below, so a variable that cannot be resolved leaves no
        // empty bold or colour pair.
        if (!belongTo || !belongToClass) return {};
        Value value;
        const Kind* kind = nullptr;
        const PropertyInfo* property = belongToClass->findProperty(content);
        // A property hides a field of the same name.
        const FieldInfo* field = property ? nullptr : belongToClass->findField(content);
        if (!property && !field) return {};
        try {
            value = property ? property->get(*belongTo) : field->get(*belongTo);
            kind = property ? property->kind() : &field->kind();
        } catch (const GameError& e) {
            // A list, say: not a value a text can show.
            log::warn("介绍文本的变量{}不能显示: {}", content, e.what());
            return {};
        }
        text = valueText(value, kind);
        // Tests the value, not its text: 3 becomes "+3", while 0 and -2 stay as they are.
        if (isNeedPlusChar_IfIspositiveIntVariable && isPositiveWholeNumber(value, kind)) text = "+" + text;
    } else {
        text = content;
    }
    // The check uses content, which for a variable is its name and not the value shown. Bold goes
    // inside the colour tag and encloses any plus sign.
    if (IsKeyWord()) text = "<b>" + text + "</b>";
    if (isNeedColor) text = "<color=#" + hexColor(levelUpColor) + ">" + text + "</color>";
    return text;
}

std::string IntroductionPart::getReal(const std::vector<IntroductionPart>& introductionParts,
                                      bool isNeedColor, const Object* belongTo,
                                      const ClassInfo* belongToClass) {
    // Checked before the guard raises the count: eight nested renders run, and a ninth yields the
    // empty text, which ends the loop.
    if (renderDepth >= kMaxRenderDepth) {
        log::warn("介绍文本的变量引用了自己: {}", belongToClass ? belongToClass->name() : "");
        return {};
    }
    DepthGuard guard;
    std::string text;
    for (const IntroductionPart& part : introductionParts)
        text += part.getReal(isNeedColor, belongTo, belongToClass);
    return text;
}

}  // namespace cg
