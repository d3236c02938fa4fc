#pragma once

#include <string_view>

namespace tarvok {

// The codes are those the rules name: plain 0, information 64.
enum class MessageStyle : int { Plain = 0, Information = 64 };
enum class AskButtons : int { YesNoCancel = 35, YesNo = 36 };
enum class Answer : int { Yes = 6, No = 7, Cancel = 2 };

// Every report and question of the game is a modal box; both calls return
// only once the user has closed it. Texts are UTF-8; a lone "\r" starts a
// new line.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(std::string_view text, MessageStyle style) = 0;
    // A Yes/No question answers only Yes or No.
    virtual Answer Ask(std::string_view text, AskButtons buttons) = 0;
};

} // namespace tarvok
