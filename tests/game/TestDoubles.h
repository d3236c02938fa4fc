#pragma once

// A stand-in for the window, and a few helpers that set up positions.
// Everything the rules show or ask of the window goes into one shared log, so
// a test can compare the whole order of the follow-ups at once.

#include "game/Dialogs.h"
#include "game/Game.h"
#include "game/Notation.h"
#include "tests/common/ChosenRandom.h"
#include "tests/common/Dice.h"
#include "tests/common/Positions.h"
#include "tests/common/Printers.h"
#include "tests/common/ScriptedDialogs.h"
#include "tests/common/Texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvok::test {

// The view's entries in the shared log.
inline std::string redraw() {
    return "RedrawBoard";
}
inline std::string sideShown(Side side) {
    return "ShowSideToMove " + std::to_string(cellOf(side));
}

class RecordingView : public GameView {
public:
    // log may be null: the playout only counts.
    explicit RecordingView(EventLog* log = nullptr) : m_log(log) {}

    void RedrawBoard() override {
        ++redraws;
        if (m_log) {
            m_log->push_back(redraw());
        }
    }
    void ShowSideToMove(Side side) override {
        sidesShown.push_back(side);
        if (m_log) {
            m_log->push_back(sideShown(side));
        }
    }

    int redraws = 0;
    std::vector<Side> sidesShown;

private:
    EventLog* m_log;
};

// White holds seven dice, black one; every die can move.
inline std::string whiteHoldsSeven() {
    return rows({
        "W1532 ..... ..... ..... ..... ..... B1532",
        "..... W1532 ..... ..... ..... ..... .....",
        "..... ..... W1532 ..... ..... ..... .....",
        "..... ..... ..... W1532 ..... ..... .....",
        "..... ..... ..... ..... W1532 ..... .....",
        "..... ..... ..... ..... ..... W1532 .....",
        "W1532 ..... ..... ..... ..... ..... .....",
    });
}

inline Die die(std::int16_t top, std::int16_t north, std::int16_t east, std::int16_t south,
               std::int16_t west, Node pos = {}) {
    Die d;
    d.Faces = {top, north, east, south, west};
    d.Pos = pos;
    return d;
}

// Appends a die to a side's list by hand, for building expected states.
inline void appendDie(GameState& state, Side side, Die d) {
    state.dice(side)[++state.count(side)] = d;
    state.Board[d.Pos] = cellOf(side);
}

// The position the text shows, with side to move and each side's dice in
// the slots named, in order: {"A2", "C6"} puts the die on A2 in slot 1 and
// the one on C6 in slot 2. Every die of the text is named once.
inline GameState arranged(std::string_view text, Side side,
                          std::initializer_list<std::string_view> whites,
                          std::initializer_list<std::string_view> blacks) {
    std::optional<GameState> parsed = parsePosition(text);
    EXPECT_TRUE(parsed.has_value()) << "Bad position:\n" << text;
    GameState state = parsed.value_or(GameState{});
    state.SideToMove = side;
    for (const auto& [listSide, names] :
         {std::pair{Side::White, whites}, std::pair{Side::Black, blacks}}) {
        EXPECT_EQ(static_cast<std::size_t>(state.count(listSide)), names.size())
            << "every die of the text is named once\n"
            << text;
        DiceList list;
        int slot = 0;
        for (std::string_view name : names) {
            const int from = state.slotAt(listSide, at(name));
            EXPECT_NE(from, 0) << "no die of that side on " << name << "\n" << text;
            list[++slot] = from == 0 ? Die{} : state.dice(listSide)[from];
        }
        state.dice(listSide) = list;
    }
    return state;
}

// The game, its stand-ins and the log they share.
class GameTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(dialogs.answers.empty())
            << dialogs.answers.size() << " queued answer(s) were never asked for";
    }

    // Replaces the whole state; the side to move is white unless given.
    void setPosition(std::string_view text, Side side = Side::White) {
        std::optional<GameState> parsed = parsePosition(text);
        ASSERT_TRUE(parsed.has_value()) << "Bad position:\n" << text;
        parsed->SideToMove = side;
        setPosition(*parsed);
    }
    // The same for a position set up by hand.
    void setPosition(const GameState& position) {
        std::string why;
        ASSERT_TRUE(position.isConsistent(&why)) << why << "\n" << formatPosition(position);
        ASSERT_TRUE(game.setPosition(position));
    }

    // The same position with the other side to move.
    void setSideToMove(Side side) {
        GameState position = state();
        position.SideToMove = side;
        setPosition(position);
    }

    const GameState& state() const { return game.state(); }

    EventLog log;
    RecordingView view{&log};
    ScriptedDialogs dialogs{&log};
    ChosenRandom random;
    Game game{view, dialogs, random.source()};
};

} // namespace tarvok::test
