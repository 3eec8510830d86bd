#pragma once
// KeyWord: a word that introduction texts may use (its `word`), with its explanation (the
// inherited `introduction`). The registry keeps every keyword by its word (ResourceLoader::KeyWords).
//   {"class": "KeyWord", "word": "冻结", "introduction": "本回合不能移动"}
#include <string>

#include "core/registry/data_asset.h"

namespace cg {

class KeyWord : public DataAsset {
    CG_CLASS(KeyWord, DataAsset)
  public:
    std::string word;
    static void describe(ClassBuilder<KeyWord>& c);
};

}  // namespace cg
