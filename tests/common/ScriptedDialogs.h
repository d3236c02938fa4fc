#pragma once

#include "game/Dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvok::test {

// What was shown or done, one entry each, in order: boxes and, where a
// test shares the log with a recording view, the view's calls too.
using EventLog = std::vector<std::string>;

// The entries for boxes, spelled once so that expected logs read like the
// calls.
inline std::string message(MessageStyle style, std::string_view text) {
    return "ShowMessage " + std::to_string(static_cast<int>(style)) + " " + std::string(text);
}
inline std::string info(std::string_view text) {
    return message(MessageStyle::Information, text);
}
inline std::string plain(std::string_view text) {
    return message(MessageStyle::Plain, text);
}
inline std::string asked(AskButtons buttons, std::string_view text) {
    return "Ask " + std::to_string(static_cast<int>(buttons)) + " " + std::string(text);
}
inline bool isQuestion(std::string_view entry) {
    return entry.starts_with("Ask ");
}

// The message boxes, scripted: records every box in `shown` (and in a
// shared log when given), answers questions from `answers` in order, then
// from `fallback`; a question with neither fails the test. `during` runs
// once inside the next box, while it would be open.
class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(EventLog* shared = nullptr) : m_shared(shared) {}

    void ShowMessage(std::string_view text, MessageStyle style) override {
        record(message(style, text));
    }

    Answer Ask(std::string_view text, AskButtons buttons) override {
        record(asked(buttons, text));
        Answer answer = Answer::No;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        } else if (fallback) {
            answer = fallback(buttons);
        } else {
            ADD_FAILURE() << "Unexpected question: " << text;
        }
        if (buttons == AskButtons::YesNo && answer == Answer::Cancel) {
            ADD_FAILURE() << "A Yes/No question cannot be answered Cancel: " << text;
            answer = Answer::No;
        }
        return answer;
    }

    EventLog shown;
    std::deque<Answer> answers;
    std::function<Answer(AskButtons)> fallback;
    std::function<void()> during;

private:
    void record(std::string entry) {
        if (m_shared) {
            m_shared->push_back(entry);
        }
        shown.push_back(std::move(entry));
        if (during) {
            // Once only: input fired from here must not find the hook again.
            auto hook = std::exchange(during, nullptr);
            hook();
        }
    }

    EventLog* m_shared;
};

} // namespace tarvok::test
