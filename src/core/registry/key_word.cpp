/*
 * Describes word, the one field KeyWord adds to DataAsset.
 */
#include "core/registry/key_word.h"

namespace cg {

CG_DEFINE_CLASS(KeyWord)

void KeyWord::describe(ClassBuilder<KeyWord>& c) {
    c.field("word", &KeyWord::word);
}

}  // namespace cg
