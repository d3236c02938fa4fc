#include "game/Game.h"

#include <algorithm>
#include <string>

namespace tarvok {

namespace {

// Nodes named by the corner offer.
constexpr Node A1{1, 1};
constexpr Node G7{7, 7};
constexpr Node A7{7, 1}; // black's start node
constexpr Node G1{1, 7}; // white's start node

// One correction suffices: a distance of 1-6 never leaves the board by more
// than one lap.
std::int16_t wrapLow(int x) {
    return static_cast<std::int16_t>(x < 1 ? x + BoardSize : x);
}
std::int16_t wrapHigh(int x) {
    return static_cast<std::int16_t>(x > BoardSize ? x - BoardSize : x);
}

// The starting die: 1 on top, the starting number to the south.
Die startingDie(int south) {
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

// A die is real when its six faces show 1-6 once each, opposite faces sum
// to 7, and it has the handedness of the starting die: with 1 on top and 2 to
// the south, 3 is to the east. Worked out from the geometry of the die alone,
// so that a wrong TurnDie cannot vouch for itself.
bool facesFormRealDie(const Die& d) {
    // The outward direction of each stored face, and of the bottom, as x
    // (east), y (north), z (up).
    struct Direction {
        int x, y, z;
    };
    constexpr std::array<Direction, 6> outward{{
        {0, 0, 1},  // top
        {0, 1, 0},  // north
        {1, 0, 0},  // east
        {0, -1, 0}, // south
        {-1, 0, 0}, // west
        {0, 0, -1}, // bottom
    }};
    const auto& f = d.Faces;
    if (f[Face::North] + f[Face::South] != 7 || f[Face::East] + f[Face::West] != 7) {
        return false;
    }
    const std::array<int, 6> values{f[0], f[1], f[2], f[3], f[4], 7 - f[Face::Top]};
    std::array<const Direction*, 7> of{}; // of[v]: where value v points
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v < 1 || v > 6 || of[v] != nullptr) {
            return false;
        }
        of[v] = &outward[i];
    }
    // Rotations keep the sign of (dir 1 x dir 2) . dir 3; a mirror image
    // flips it. The starting die gives up x south . east = +1.
    const Direction& a = *of[1];
    const Direction& b = *of[2];
    const Direction& c = *of[3];
    const int handedness = (a.y * b.z - a.z * b.y) * c.x + (a.z * b.x - a.x * b.z) * c.y +
                           (a.x * b.y - a.y * b.x) * c.z;
    return handedness == 1;
}

} // namespace

std::string_view cornerWords(Node node) {
    return node == A1   ? "oben links"
           : node == G7 ? "unten rechts"
           : node == A7 ? "oben rechts"
           : node == G1 ? "unten links"
                        : "";
}

int GameState::slotAt(std::int16_t side, Node node) const {
    if (!BoardTable::isNode(node.column, node.row)) {
        return 0; // a free slot's column 0 would match
    }
    const DiceList& list = dice(side);
    for (int slot = 1; slot <= SlotsPerSide; ++slot) {
        if (list[slot].Pos == node) {
            return slot;
        }
    }
    return 0;
}

bool GameState::isConsistent(std::string* why) const {
    auto fail = [why](std::string reason) {
        if (why) {
            *why = std::move(reason);
        }
        return false;
    };
    if (SideToMove != White && SideToMove != Black) {
        return fail("SideToMove is " + std::to_string(SideToMove));
    }
    BoardTable expected;
    for (std::int16_t side : {White, Black}) {
        const std::string name = side == White ? "white" : "black";
        const int n = count(side);
        if (n < 0 || n > SlotsPerSide) {
            return fail(name + " count is " + std::to_string(n));
        }
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            const Die& d = dice(side)[slot];
            const std::string where = name + " slot " + std::to_string(slot);
            if (slot > n) {
                if (!(d == Die{})) {
                    return fail(where + " is behind the count but not cleared");
                }
                continue;
            }
            if (!BoardTable::isNode(d.Pos.column, d.Pos.row)) {
                return fail(where + " stands on no node");
            }
            if (!facesFormRealDie(d)) {
                return fail(where + " has faces that form no real die");
            }
            if (expected[d.Pos] != Empty) {
                return fail(where + " shares its node with another die");
            }
            expected[d.Pos] = side;
        }
    }
    if (!(expected == Board)) {
        return fail("the board disagrees with the dice lists");
    }
    return true;
}

Game::Game(GameView& view, Dialogs& dialogs, RandomSource random)
    : m_view(&view), m_dialogs(&dialogs), m_random(std::move(random)) {}

void Game::ThrowDice() {
    WhiteDice.clear();
    BlackDice.clear();
    Board.clear();
    WhiteCount = 0;
    BlackCount = 0;

    // 2, 3, 4 or 5 with equal chance; the clamp keeps a source that lets
    // slip r == 1 from producing a number the table does not have.
    auto startingNumber = [this] {
        const double r = m_random();
        assert(r >= 0.0 && r < 1.0);
        return std::clamp(static_cast<int>(4 * r) + 2, 2, 5);
    };
    const int white = startingNumber(); // white's is always drawn first
    const int black = startingNumber();
    AddDie(startingDie(white), G1.column, G1.row, White);
    AddDie(startingDie(black), A7.column, A7.row, Black);

    SideToMove = black > white ? Black : White;
    m_moved = false;
    ++m_changes;
    m_view->ShowSideToMove(SideToMove);
}

void Game::AddDie(const Die& die, std::int16_t column, std::int16_t row, std::int16_t side) {
    side = side == White ? White : Black;
    std::int16_t& n = count(side);
    if (n >= SlotsPerSide || !BoardTable::isNode(column, row)) {
        return; // a side holds seven dice at most, on nodes of the board
    }
    ++n;
    Die& slot = dice(side)[n];
    slot.Faces = die.Faces;
    slot.Pos = {column, row};
    Board(column, row) = side;
}

Node GameState::MoveTarget(const Die& die, Face face) {
    const auto& f = die.Faces;
    Node target = die.Pos;
    switch (face) {
    case Face::North:
        target.row = wrapLow(die.Pos.row - f[Face::North]);
        break;
    case Face::South:
        target.row = wrapHigh(die.Pos.row + f[Face::South]);
        break;
    case Face::East:
        target.column = wrapHigh(die.Pos.column + f[Face::East]);
        break;
    case Face::West:
        target.column = wrapLow(die.Pos.column - f[Face::West]);
        break;
    case Face::Top:
        target.column = wrapLow(die.Pos.column - f[Face::Top]);
        target.row = wrapLow(die.Pos.row - f[Face::Top]);
        break;
    }
    return target;
}

bool GameState::TestMove(const Die& die, Face face) const {
    const Node target = MoveTarget(die, face);
    // Only a die that is not on the board can aim off it; nowhere to land.
    return BoardTable::isNode(target.column, target.row) && Board[target] == Empty;
}

void GameState::TurnDie(Die& die, Face face) {
    auto& f = die.Faces;
    const std::int16_t t = f[Face::Top];
    const auto bottom = static_cast<std::int16_t>(7 - t);
    switch (face) {
    case Face::North:
        f[Face::Top] = f[Face::South];
        f[Face::North] = t;
        f[Face::South] = bottom;
        break;
    case Face::South:
        f[Face::Top] = f[Face::North];
        f[Face::North] = bottom;
        f[Face::South] = t;
        break;
    case Face::East:
        f[Face::Top] = f[Face::West];
        f[Face::East] = t;
        f[Face::West] = bottom;
        break;
    case Face::West:
        f[Face::Top] = f[Face::East];
        f[Face::East] = bottom;
        f[Face::West] = t;
        break;
    case Face::Top:
        f = {t, f[Face::West], f[Face::North], f[Face::East], f[Face::South]};
        break;
    }
}

MoveList GameState::ListMoves(const Die& die) const {
    MoveList moves;
    if (!BoardTable::isNode(die.Pos.column, die.Pos.row)) {
        return moves; // a free slot, or no die on the board
    }
    int n = 0;
    for (Face face : Directions) {
        if (TestMove(die, face)) {
            const char entry[] = {rowLetter(die.Pos.row), static_cast<char>('0' + die.Pos.column),
                                  ':', letterOf(face)};
            moves.set(++n, {entry, sizeof entry});
        }
    }
    return moves;
}

FacePlay GameState::whatFaceDoes(Node node, Face face) const {
    FacePlay play;
    if (!BoardTable::isNode(node.column, node.row)) {
        return play; // a face beyond the board's edge: no die can stand there
    }
    play.result = PlayResult::NoDie;
    play.side = Board[node];
    if (play.side == Empty) {
        return play;
    }
    play.slot = slotAt(play.side, node);
    assert(play.slot != 0 && "the board names a die its list does not hold");
    if (play.slot == 0) {
        play.side = Empty;
        return play;
    }
    if (play.side != SideToMove) {
        play.result = PlayResult::NotToMove;
        return play;
    }
    const Die& die = dice(play.side)[play.slot];
    play.target = MoveTarget(die, face);
    play.result = TestMove(die, face) ? PlayResult::Moves : PlayResult::TargetTaken;
    return play;
}

void Game::MakeMove(std::int16_t column, std::int16_t row, std::optional<Face> face) {
    m_moved = false;
    if (!face) {
        return;
    }
    const FacePlay play = whatFaceDoes(Node{column, row}, *face);
    switch (play.result) {
    case PlayResult::NoNode:
        return;
    case PlayResult::NoDie:
        m_dialogs->ShowMessage("An der gewählten Stelle ist kein Würfel.",
                               MessageStyle::Information);
        return;
    case PlayResult::NotToMove:
        m_dialogs->ShowMessage("Der gewählte Würfel ist nicht am Zug.", MessageStyle::Information);
        return;
    case PlayResult::TargetTaken:
        m_dialogs->ShowMessage("Das Zielfeld ist bereits besetzt.", MessageStyle::Information);
        return;
    case PlayResult::Moves:
        break;
    }

    const std::int16_t side = play.side;
    Die moved = dice(side)[play.slot];
    moved.Pos = play.target;
    TurnDie(moved, *face);
    Board(column, row) = Empty;
    dice(side)[play.slot] = moved;
    Board[moved.Pos] = side;
    ++m_changes;
    // Field by field: the lists keep their room from move to move.
    m_lastMove.side = side;
    m_lastMove.sideToMove = Empty; // until the turn has passed
    m_lastMove.from = Node{column, row};
    m_lastMove.face = *face;
    m_lastMove.moved = moved;
    m_lastMove.answer.reset();
    m_lastMove.newDie.reset();
    m_lastMove.exchanged.clear();
    m_lastMove.winners.clear();
    m_moved = true;
    m_recording = &m_lastMove;

    OfferNewDie(moved, side);
    m_view->RedrawBoard();
    for (std::int16_t winner : {White, Black}) {
        if (count(winner) == SlotsPerSide) {
            announceWin(winner);
        }
    }
    SideToMove = static_cast<std::int16_t>(1 - SideToMove);
    m_lastMove.sideToMove = SideToMove;
    m_view->ShowSideToMove(SideToMove);
    ExchangePieces();
    m_recording = nullptr;
    assert(isConsistent());
}

void Game::announceWin(std::int16_t side) {
    m_dialogs->ShowMessage(side == White ? "Weiß hat gewonnen!" : "Schwarz hat gewonnen!",
                           MessageStyle::Plain);
    if (m_recording) {
        m_recording->winners.push_back(side);
    }
}

void Game::bringIn(const Die& die, Node corner, std::int16_t side) {
    const std::int16_t before = count(side);
    AddDie(die, corner.column, corner.row, side);
    if (m_recording && count(side) > before) {
        m_recording->newDie = dice(side)[count(side)];
    }
}

Answer Game::ask(std::string_view question, AskButtons buttons) {
    const Answer answer = m_dialogs->Ask(question, buttons);
    if (m_recording) {
        m_recording->answer = answer;
    }
    return answer;
}

void Game::OfferNewDie(const Die& die, std::int16_t side) {
    if (die.top() != 1 || !(die.Pos == A7 || die.Pos == G1)) {
        return;
    }
    if (count(side) >= SlotsPerSide) {
        return; // a side that holds seven dice has no room for another
    }
    m_view->RedrawBoard();

    auto isFree = [this](Node n) { return Board[n] == Empty; };
    auto offer = [&](Node corner) {
        const std::string question =
            "Wollen Sie Ihren Würfel " + std::string(cornerWords(corner)) + " einbringen?";
        if (ask(question, AskButtons::YesNo) == Answer::Yes) {
            bringIn(die, corner, side);
        }
    };
    if (isFree(A1) && isFree(G7)) {
        const Answer answer = ask("Wollen Sie Ihren Würfel oben links einbringen?\r"
                                  "Ja = Oben links\r"
                                  "Nein = Unten rechts\r"
                                  "Abbrechen = Ich verzichte",
                                  AskButtons::YesNoCancel);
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
    const std::int16_t examined = SideToMove == White ? Black : White;
    const std::int16_t receiving = SideToMove == White ? White : Black;
    DiceList& list = dice(examined);

    int slot = 1;
    while (slot <= SlotsPerSide) {
        const Die die = list[slot];
        const bool blocked = !die.isFree() && ListMoves(die)[1].empty();
        // A full receiving side cannot take the die: it stays where it is.
        if (!blocked || count(receiving) >= SlotsPerSide) {
            ++slot;
            continue;
        }
        std::string notice = examined == Black ? "Schwarzer Würfel" : "Weißer Würfel";
        notice += rowLetter(die.Pos.row);
        notice += ' ';
        notice += std::to_string(die.Pos.column);
        notice += " wird ausgetauscht.";
        m_dialogs->ShowMessage(notice, MessageStyle::Information);

        AddDie(die, die.Pos.column, die.Pos.row, receiving);
        RemoveDie(examined, static_cast<std::int16_t>(slot));
        if (m_recording) {
            m_recording->exchanged.push_back(die);
        }
        // The same slot now holds the next die, so the walk stays on it.
        if (count(receiving) == SlotsPerSide) {
            announceWin(receiving);
        }
    }
}

void Game::RemoveDie(std::int16_t side, std::int16_t slot) {
    DiceList& list = dice(side);
    std::int16_t& n = count(side);
    if (slot < 1 || slot > n) {
        return;
    }
    for (int i = slot; i < n; ++i) {
        list[i] = list[i + 1];
    }
    list[n] = Die{};
    --n;
}

} // namespace tarvok
