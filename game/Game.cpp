/*
 * Carries out the rules on one GameState: starting a game, playing a face and the follow-ups of a
 * move. MakeMove gets the outcome from whatFaceDoes, writes it to the dice list and the board,
 * then runs the corner offer, the win check, the change of turn and the exchange, in that order.
 * While these follow-ups run, m_recording points at the record of the move; called at other times,
 * the helpers find it null and leave the record alone. Lists, counts and board describe the same
 * dice, so they have to change together.
 */
#include "game/Game.h"

#include "game/Texts.h"

#include <algorithm>
#include <string>

namespace tarvok {

namespace {

// Nodes named by the corner offer.
constexpr Node A1{1, 1};
constexpr Node G7{7, 7};
// Node takes the column first, the name the row letter first: A7 is column 7, row 1.
constexpr Node A7{7, 1}; // black's start node
constexpr Node G1{1, 7}; // white's start node

// The starting die: 1 on top, the starting number to the south.
Die startingDie(int south) {
    // Opposite faces sum to 7, so south 3 gives north 4. The node stays 0 because AddDie sets it.
    switch (south) {
    case 2:
        return Die{{1, 5, 3, 2, 4}, {}};
    case 3:
        return Die{{1, 4, 5, 3, 2}, {}};
    case 4:
        return Die{{1, 3, 2, 4, 5}, {}};
    default:
        return Die{{1, 2, 4, 5, 3}, {}};
    }
}

} // namespace

std::string_view texts::cornerWords(Node node) {
    return node == A1   ? "oben links"
           : node == G7 ? "unten rechts"
           : node == A7 ? "oben rechts"
           : node == G1 ? "unten links"
                        : "";
}

// Only the addresses of view and dialogs are kept, so both must outlive the game.
Game::Game(GameView& view, Dialogs& dialogs, RandomSource random)
    : m_view(&view), m_dialogs(&dialogs), m_random(std::move(random)) {}

bool Game::setPosition(const GameState& position) {
    if (!position.isConsistent()) {
        return false;
    }
    m_state = position;
    m_moved = false;
    m_winners.clear();
    ++m_changes;
    return true;
}

void Game::ThrowDice() {
    m_state.WhiteDice.clear();
    m_state.BlackDice.clear();
    m_state.Board.clear();
    m_state.WhiteCount = 0;
    m_state.BlackCount = 0;

    // 2, 3, 4 or 5 with equal chance; the clamp keeps a source that lets
    // slip r == 1 from producing a number the table does not have.
    auto startingNumber = [this] {
        const double r = m_random();
        assert(r >= 0.0 && r < 1.0);
        // The cast cuts off the fraction: r = 0.49 gives 1 + 2 = 3, and r = 1 would give 6,
        // clamped to 5.
        return std::clamp(static_cast<int>(4 * r) + 2, 2, 5);
    };
    const int white = startingNumber(); // white's is always drawn first
    const int black = startingNumber();
    AddDie(startingDie(white), G1.column, G1.row, Side::White);
    AddDie(startingDie(black), A7.column, A7.row, Side::Black);

    // Equal numbers leave the first move to white.
    m_state.SideToMove = black > white ? Side::Black : Side::White;
    m_moved = false;
    m_winners.clear();
    ++m_changes;
    m_view->ShowSideToMove(m_state.SideToMove);
}

void Game::AddDie(const Die& die, std::int16_t column, std::int16_t row, Side side) {
    std::int16_t& n = m_state.count(side);
    // A node that is taken is not refused: ExchangePieces adds the die to its new side while the
    // old side still lists it.
    if (n >= SlotsPerSide || !BoardTable::isNode(column, row)) {
        return; // a side holds seven dice at most, on nodes of the board
    }
    ++n;
    Die& slot = m_state.dice(side)[n];
    slot.Faces = die.Faces;
    slot.Pos = {column, row};
    m_state.Board(column, row) = cellOf(side);
}

void Game::MakeMove(std::int16_t column, std::int16_t row, std::optional<Face> face) {
    m_moved = false;
    if (!face) {
        return;
    }
    // The landed die is worked out before anything changes. With north 5, south 2 and top 1 on
    // column 1, row 7, north leads to row 2 and turns 2 to the top.
    const FacePlay play = m_state.whatFaceDoes(Node{column, row}, *face);
    switch (play.result) {
    case PlayResult::NoNode:
        return;
    case PlayResult::NoDie:
        m_dialogs->ShowMessage(texts::NoDieHere, MessageStyle::Information);
        return;
    case PlayResult::NotToMove:
        m_dialogs->ShowMessage(texts::NotToMove, MessageStyle::Information);
        return;
    case PlayResult::TargetTaken:
        m_dialogs->ShowMessage(texts::TargetTaken, MessageStyle::Information);
        return;
    case PlayResult::Moves:
        break;
    }

    const Side side = *play.side;
    const Die moved = play.landed;
    m_state.Board(column, row) = Empty;
    m_state.dice(side)[play.slot] = moved;
    m_state.Board[moved.Pos] = cellOf(side);
    ++m_changes;
    // Field by field: the lists keep their room from move to move.
    m_lastMove.side = side;
    m_lastMove.from = Node{column, row};
    m_lastMove.face = *face;
    m_lastMove.moved = moved;
    m_lastMove.newDie.reset();
    m_lastMove.exchanged.clear();
    m_lastMove.winners.clear();
    m_moved = true;
    m_recording = &m_lastMove;

    // Comes before the win check, since the die brought in may be the side's seventh.
    OfferNewDie(moved, side);
    m_view->RedrawBoard();
    for (Side winner : BothSides) {
        if (m_state.count(winner) == SlotsPerSide) {
            announceWin(winner);
        }
    }
    m_state.SideToMove = opponent(m_state.SideToMove);
    m_lastMove.sideToMove = m_state.SideToMove;
    m_view->ShowSideToMove(m_state.SideToMove);
    ExchangePieces();
    m_recording = nullptr;
    assert(m_state.isConsistent());
}

void Game::announceWin(Side side) {
    m_dialogs->ShowMessage(texts::wins(side), MessageStyle::Plain);
    // A side that keeps seven dice is announced again after later moves, but listed once.
    if (std::find(m_winners.begin(), m_winners.end(), side) == m_winners.end()) {
        m_winners.push_back(side);
    }
    if (m_recording) {
        m_recording->winners.push_back(side);
    }
}

void Game::bringIn(const Die& die, Node corner, Side side) {
    const std::int16_t before = m_state.count(side);
    AddDie(die, corner.column, corner.row, side);
    // AddDie refuses silently, so a grown count is the sign that the die came in; it then stands
    // in the last slot.
    if (m_recording && m_state.count(side) > before) {
        m_recording->newDie = m_state.dice(side)[m_state.count(side)];
    }
}

void Game::OfferNewDie(const Die& die, Side side) {
    if (die.top() != 1 || !(die.Pos == A7 || die.Pos == G1)) {
        return;
    }
    if (m_state.count(side) >= SlotsPerSide) {
        return; // a side that holds seven dice has no room for another
    }
    m_view->RedrawBoard();

    auto isFree = [this](Node n) { return m_state.Board[n] == Empty; };
    auto offer = [&](Node corner) {
        const std::string question = std::string(texts::OfferBefore) +
                                     std::string(texts::cornerWords(corner)) +
                                     std::string(texts::OfferAfter);
        if (m_dialogs->Ask(question, AskButtons::YesNo) == Answer::Yes) {
            bringIn(die, corner, side);
        }
    };
    // Yes takes A1, No takes G7, Cancel neither. Otherwise the first free corner in the order A1,
    // G7, A7, G1 is offered, and none if all are taken.
    if (isFree(A1) && isFree(G7)) {
        const Answer answer = m_dialogs->Ask(texts::TwoCornersOffer, AskButtons::YesNoCancel);
        if (answer == Answer::Yes) {
            bringIn(die, A1, side);
        } else if (answer == Answer::No) {
            bringIn(die, G7, side);
        }
    } else if (isFree(A1)) {
        offer(A1);
    } else if (isFree(G7)) {
        offer(G7);
    } else if (isFree(A7)) {
        offer(A7);
    } else if (isFree(G1)) {
        offer(G1);
    }
}

void Game::ExchangePieces() {
    // The turn has passed already: the side that just moved is examined.
    const Side receiving = m_state.SideToMove;
    const Side examined = opponent(receiving);
    DiceList& list = m_state.dice(examined);

    int slot = 1;
    while (slot <= SlotsPerSide) {
        // A copy, because RemoveDie moves the next die into this slot.
        const Die die = list[slot];
        // A free slot has no moves either. Without the isFree test it would count as blocked,
        // RemoveDie would refuse it and the walk would never end.
        const bool blocked = !die.isFree() && !m_state.canMove(die);
        // A full receiving side cannot take the die: it stays where it is.
        if (!blocked || m_state.count(receiving) >= SlotsPerSide) {
            ++slot;
            continue;
        }
        std::string notice(texts::exchangedDie(examined));
        // A die on column 3, row 2 is named "B 3".
        notice += rowLetter(die.Pos.row);
        notice += ' ';
        notice += std::to_string(die.Pos.column);
        notice += texts::IsExchanged;
        m_dialogs->ShowMessage(notice, MessageStyle::Information);

        AddDie(die, die.Pos.column, die.Pos.row, receiving);
        RemoveDie(examined, static_cast<std::int16_t>(slot));
        if (m_recording) {
            m_recording->exchanged.push_back(die);
        }
        // The same slot now holds the next die, so the walk stays on it.
        if (m_state.count(receiving) == SlotsPerSide) {
            announceWin(receiving);
        }
    }
}

void Game::RemoveDie(Side side, std::int16_t slot) {
    DiceList& list = m_state.dice(side);
    std::int16_t& n = m_state.count(side);
    // The board is left alone here: in an exchange AddDie has already given the node to the other
    // side.
    if (slot < 1 || slot > n) {
        return;
    }
    // Closes the gap: with four dice and slot 2 removed, 3 moves to 2 and 4 to 3, then slot 4 is
    // cleared, as isConsistent demands.
    for (int i = slot; i < n; ++i) {
        list[i] = list[i + 1];
    }
    list[n] = Die{};
    --n;
}

} // namespace tarvok
