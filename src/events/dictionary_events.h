#pragma once
// DictionaryEvents: a small keyed table of plain callbacks, without order and without waiting.
// Out-of-battle panels use it with the deck action keys.
#include <functional>
#include <map>
#include <vector>

#include "platform/enums.h"
#include "platform/error.h"

namespace cg {

template <typename Key>
class DictionaryEvents {
  public:
    using Callback = std::function<void()>;
    // Callbacks are compared by the identity given when they were added.
    struct Entry {
        const void* identity;
        Callback callback;
    };

    void addlistener(Key key, const void* identity, Callback callback) {
        eventsDic[key].push_back({identity, std::move(callback)});
    }
    // Removes the first callback added with `identity`; a key without a list is an error.
    void removelistener(Key key, const void* identity) {
        auto it = eventsDic.find(key);
        if (it == eventsDic.end()) throw GameError("非法移出 key=" + keyName(key));
        auto& list = it->second;
        for (auto e = list.begin(); e != list.end(); ++e)
            if (e->identity == identity) {
                list.erase(e);
                return;
            }
    }
    void notify(Key key) {
        auto it = eventsDic.find(key);
        if (it == eventsDic.end()) return;
        auto callbacks = it->second;  // a callback may add or remove listeners
        for (auto& e : callbacks) e.callback();
    }
    std::map<Key, std::vector<Entry>>& EventsDic() { return eventsDic; }

  private:
    static std::string keyName(Key key) {
        if constexpr (NamedEnum<Key>)
            return enumName(key);
        else
            return std::to_string(key);
    }
    std::map<Key, std::vector<Entry>> eventsDic;
};

}  // namespace cg
