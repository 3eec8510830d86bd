// Extension's introduction members.
#include "core/extension.h"
#include "core/registry/key_word.h"

namespace cg {

// As registered properties, both texts can be named by a variable part, so one render may start
// another inside itself.
void Extension::describeIntroduction(ClassBuilder<Extension>& c) {
    c.property("RealIntroduction", &Extension::RealIntroduction)
        .property("RealIntroductionWithColor", &Extension::RealIntroductionWithColor);
}

// Matches on content alone, so a variable part whose name is a keyword's word counts too, and a
// keyword used twice is listed twice.
std::vector<std::shared_ptr<KeyWord>> Extension::AllkeyWords() const {
    std::vector<std::shared_ptr<KeyWord>> keyWords;
    for (const IntroductionPart& part : introductionParts)
        if (auto keyWord = part.keyWord()) keyWords.push_back(std::move(keyWord));
    return keyWords;
}

std::string Extension::RealIntroduction() const {
    return IntroductionPart::getReal(introductionParts, false, this);
}

std::string Extension::RealIntroductionWithColor() const {
    return IntroductionPart::getReal(introductionParts, true, this);
}

}  // namespace cg
