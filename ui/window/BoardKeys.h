#pragma once

#include <Qt>

#include <array>
#include <string_view>

class QKeyEvent;

namespace tarvok {

// What a key does on the board.
enum class BoardAction {
    PreviousDie,
    NextDie,
    FirstDie,
    LastDie,
    PreviousFace,
    NextFace,
    Play,
    Leave,
    SayState,
    SayLastResult,
};

// One key of the board. The man page's KEYS has an entry for each, tagged
// with its name and beginning with its words.
struct BoardKey {
    Qt::Key key;
    // Taken only without a modifier: with one, the key is left to the
    // toolkit and to a screen reader.
    bool plainOnly;
    BoardAction action;
    std::string_view name;
    std::string_view words;
};

constexpr std::string_view AcrossTheDice =
    "Go from die to die on the board, as the eye reads it: row by row from the top, left to "
    "right within a row.";
constexpr std::string_view RoundTheFaces =
    "Go round the five faces of a die as they stand on the screen.";
constexpr std::string_view PlaysTheFace = "Play the face, as a double-click on it does.";
constexpr std::string_view OntoTheBoardAndBack =
    "Moves the keyboard from the buttons onto the board, to a die of the side to move, and back "
    "again.";

// Letters too, since neither Qt nor Orca takes a plain letter on a focused
// custom widget: S for "Stand", L for "letzter Zug".
constexpr std::array<BoardKey, 13> BoardKeys{{
    {Qt::Key_Left, false, BoardAction::PreviousDie, "Left", AcrossTheDice},
    {Qt::Key_Right, false, BoardAction::NextDie, "Right", AcrossTheDice},
    {Qt::Key_Home, false, BoardAction::FirstDie, "Home", AcrossTheDice},
    {Qt::Key_End, false, BoardAction::LastDie, "End", AcrossTheDice},
    {Qt::Key_Up, false, BoardAction::PreviousFace, "Up", RoundTheFaces},
    {Qt::Key_Down, false, BoardAction::NextFace, "Down", RoundTheFaces},
    {Qt::Key_Space, false, BoardAction::Play, "Space", PlaysTheFace},
    {Qt::Key_Return, false, BoardAction::Play, "Enter", PlaysTheFace},
    {Qt::Key_Enter, false, BoardAction::Play, "Enter", PlaysTheFace},
    {Qt::Key_F6, false, BoardAction::Leave, "F6", OntoTheBoardAndBack},
    {Qt::Key_Escape, false, BoardAction::Leave, "Escape",
     "Goes back from the board to the button."},
    {Qt::Key_S, true, BoardAction::SayState, "S", "Says how the game stands"},
    {Qt::Key_L, true, BoardAction::SayLastResult, "L",
     "Says the result of the last move or new game again"},
}};

// The board's key for the event; none for a key the board leaves alone.
const BoardKey* boardKeyFor(const QKeyEvent& event);

} // namespace tarvok
