#include "game/GameState.h"

namespace tarvok {

namespace {

// One correction suffices: a distance of 1-6 never leaves the board by more
// than one lap.
std::int16_t wrapLow(int x) {
    return static_cast<std::int16_t>(x < 1 ? x + BoardSize : x);
}
std::int16_t wrapHigh(int x) {
    return static_cast<std::int16_t>(x > BoardSize ? x - BoardSize : x);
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

int GameState::slotAt(Side side, Node node) const {
    if (!BoardTable::isNode(node)) {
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
    if (SideToMove != Side::White && SideToMove != Side::Black) {
        return fail("SideToMove is " + std::to_string(cellOf(SideToMove)));
    }
    BoardTable expected;
    for (Side side : BothSides) {
        // Named only on failure: a position that holds costs no text.
        const auto name = [side] { return std::string(side == Side::White ? "white" : "black"); };
        const int n = count(side);
        if (n < 0 || n > SlotsPerSide) {
            return fail(name() + " count is " + std::to_string(n));
        }
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            const Die& d = dice(side)[slot];
            const auto where = [&] { return name() + " slot " + std::to_string(slot); };
            if (slot > n) {
                if (!(d == Die{})) {
                    return fail(where() + " is behind the count but not cleared");
                }
                continue;
            }
            if (!BoardTable::isNode(d.Pos)) {
                return fail(where() + " stands on no node");
            }
            if (!facesFormRealDie(d)) {
                return fail(where() + " has faces that form no real die");
            }
            if (expected[d.Pos] != Empty) {
                return fail(where() + " shares its node with another die");
            }
            expected[d.Pos] = cellOf(side);
        }
    }
    if (!(expected == Board)) {
        return fail("the board disagrees with the dice lists");
    }
    return true;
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
    return BoardTable::isNode(target) && Board[target] == Empty;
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
    if (!BoardTable::isNode(die.Pos)) {
        return moves; // a free slot, or no die on the board
    }
    int n = 0;
    for (Face face : RulesOrder) {
        if (TestMove(die, face)) {
            const char entry[] = {rowLetter(die.Pos.row), static_cast<char>('0' + die.Pos.column),
                                  ':', letterOf(face)};
            moves.set(++n, {entry, sizeof entry});
        }
    }
    return moves;
}

Die GameState::landingOf(const Die& die, Face face) {
    // The node first, then the turn, which leaves the node alone.
    Die landed = die;
    landed.Pos = MoveTarget(die, face);
    TurnDie(landed, face);
    return landed;
}

bool GameState::canMove(const Die& die) const {
    return !ListMoves(die)[1].empty();
}

bool GameState::canMove(Side side) const {
    for (int slot = 1; slot <= count(side); ++slot) {
        if (canMove(dice(side)[slot])) {
            return true;
        }
    }
    return false;
}

FacePlay GameState::whatFaceDoes(Node node, Face face) const {
    FacePlay play;
    if (!BoardTable::isNode(node)) {
        return play; // a face beyond the board's edge: no die can stand there
    }
    play.result = PlayResult::NoDie;
    const std::optional<Side> side = Board.sideAt(node);
    if (!side) {
        return play;
    }
    play.slot = slotAt(*side, node);
    assert(play.slot != 0 && "the board names a die its list does not hold");
    if (play.slot == 0) {
        return play;
    }
    play.side = side;
    if (*side != SideToMove) {
        play.result = PlayResult::NotToMove;
        return play;
    }
    const Die& die = dice(*side)[play.slot];
    play.landed = landingOf(die, face);
    play.result = TestMove(die, face) ? PlayResult::Moves : PlayResult::TargetTaken;
    return play;
}

} // namespace tarvok
