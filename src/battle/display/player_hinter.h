#pragma once
// PlayerHinter: a short message box shown to the player. hintPlayer is the one way every refusal
// in the battle (and many panels) tells the player why: it makes the template "PlayerHinter"
// under the hint container (the main menu's while the main menu panel exists, otherwise the
// battle display's playerHinterPanelTrans) and sets its text. A hint goes away showTime seconds
// later.
//
// Every hint given is also kept, in order, until it is read with takeShownHints (the driver and
// tests read them), whether or not a message box could be made for it. A front end that never
// reads them keeps only the latest kMaxKeptHints.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "battle/display/ui.h"

namespace cg {

class PlayerHinter : public UI {
    CG_CLASS(PlayerHinter, UI)
  public:
    Weak<UiText> contentText;
    float showTime = 2;

    static constexpr std::string_view kPrefabName = "PlayerHinter";
    static constexpr std::size_t kMaxKeptHints = 1000;

    // Shows `content`; an empty content shows nothing. Without the template or a container the
    // hint is still kept (with a warning).
    static void hintPlayer(std::string_view content);
    // The hints given since the last call, oldest first; the record starts empty again.
    static std::vector<std::string> takeShownHints();

    static void describe(ClassBuilder<PlayerHinter>& c);

  protected:
    void start() override;
};

}  // namespace cg
