#pragma once

#include <functional>
#include <string>

#include "game/types/social_records.h"
#include "game/view/ui/rows.h"
#include "host/ui/scroll_view.h"
#include "host/ui/text_input.h"

// What the channel chat and the private chat share: the rows of a conversation, its view, the input and the emoticons.
namespace ombrix::chat_parts {

/// A player's line keeps its own width up to this, and wraps beyond it.
inline constexpr int kWidestLine = 264;
/// Room below each row.
inline constexpr int kPlayerRowGap = 90;
inline constexpr int kSystemRowGap = 10;

/// Sizes the line's label and its bubble, then lays out the emoticons of the text it holds.
void FitPlayerLine(Row row, bool withEmoticons);
/// Puts the pictures of the "#e" codes that the label holds in their places.
void ShowEmoticons(Ref<ui::Label> label);
/// The sender's head and immortal rank.
void ShowSender(Row row, const ChatData& line);
/// Moves an own line's text to the left end of its bubble, which grows leftwards.
void AlignOwnLine(Row row);
/// From the top while the rows fit the view; else at the bottom, where the newest is.
void PlaceView(Ref<ui::ScrollView> view, int posY);

/// Sends what the input holds, if anything, and empties it whatever becomes of the text.
void Send(Ref<ui::TextInput> input, const std::function<void(const std::string&)>& send);

/// The hundred emoticons, built on first use. A chosen one is added to the input as "#e" and its three digits.
class EmoticonPicker {
public:
    /// `group` holds the mask and the grid "Bg/ScrollView/Grid"; `button` opens it.
    void Bind(Owner owner, ui::View group, ui::View button, Ref<ui::TextInput> input);

private:
    void Open();

    Owner _owner;
    ui::View _group;
    Ref<ui::TextInput> _input;
    bool _initExpress = false;
};

}  // namespace ombrix::chat_parts
