#pragma once
// IntroductionPart: one piece of an object's structured introduction text. A part is a literal
// text, or (isVariable) the value of a named property of the object the text belongs to; a part
// whose content is a keyword's word (ResourceLoader::KeyWords) is shown bold. Rendered coloured,
// every part is wrapped in its own colour.
//   "introductionParts": [
//       {"content": "攻击"},
//       {"content": "attackValue", "isVariable": true, "isNeedPlusChar_IfIspositiveIntVariable": true,
//        "levelUpColor": "#FF8000"},
//       {"content": "冻结"}]
// renders (plain, attack value 3, "冻结" a keyword) as "攻击+3<b>冻结</b>".
#include <memory>
#include <string>
#include <vector>

#include "platform/class_info.h"
#include "platform/color.h"
#include "platform/field_kind.h"
#include "platform/object.h"

namespace cg {

class KeyWord;

struct IntroductionPart {
    // Literal text, or the name of a property (or field) of the owner when isVariable.
    std::string content;
    // The colour of the part when the text is shown coloured.
    Color levelUpColor;
    bool isVariable = false;
    // Put "+" before a positive whole-number value.
    bool isNeedPlusChar_IfIspositiveIntVariable = false;

    // The content is the word of a keyword.
    bool IsKeyWord() const;
    // That keyword, or nullptr.
    std::shared_ptr<KeyWord> keyWord() const;

    // This part's text for an owner (a behaviour or a data asset, with its class). A variable the
    // owner does not have (or no owner) gives the empty text, keyword or not.
    std::string getReal(bool isNeedColor, const Object* belongTo, const ClassInfo* belongToClass) const;
    template <typename T>
    std::string getReal(bool isNeedColor, const T* belongTo) const {
        return getReal(isNeedColor, belongTo, belongTo ? &belongTo->classInfo() : nullptr);
    }
    // The texts of all parts, in order.
    static std::string getReal(const std::vector<IntroductionPart>& introductionParts, bool isNeedColor,
                               const Object* belongTo, const ClassInfo* belongToClass);
    template <typename T>
    static std::string getReal(const std::vector<IntroductionPart>& introductionParts, bool isNeedColor,
                               const T* belongTo) {
        return getReal(introductionParts, isNeedColor, belongTo, belongTo ? &belongTo->classInfo() : nullptr);
    }

    friend bool operator==(const IntroductionPart&, const IntroductionPart&) = default;

    static void describe(RecordBuilder<IntroductionPart>& r);
};

}  // namespace cg
