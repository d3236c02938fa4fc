// The words the scripts under scripts/ listen for, read from the file they
// read them from, held against what the game says: a script that no
// longer hears what it waits for would otherwise show it only on a desktop
// with a screen reader.

#include "game/Game.h"
#include "game/Notation.h"
#include "tests/common/ChosenRandom.h"
#include "tests/common/Positions.h"
#include "tests/common/ScriptedDialogs.h"
#include "words/BoardWords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tarvok::test {
namespace {

// The file as the scripts' reader takes it: a part "{name}" stands for its
// pattern in a group that captures nothing.
class HeardWords {
public:
    // The file is read and its patterns compiled once, on the first call, and every test in this
    // program shares the result. A failed load is kept too: it leaves the maps empty and a reason
    // in error.
    static const HeardWords& get() {
        static const HeardWords words;
        return words;
    }

    // Empty after a good load. A constructor cannot hand back a failure, so whoever uses the words
    // has to look here first.
    QString error;
    // Patterns by name, parts already filled in. The sections share this one map and emplace keeps
    // the first entry, so a name has to be unique across sections.
    std::map<QString, QRegularExpression> patterns;
    std::map<QString, QStringList> says;
    std::map<QString, QStringList> sections; // the names in each
    // Kept as written, unexpanded, because expand() reads them during the load and a test looks at
    // them afterwards.
    QJsonObject parts;

    // An unknown name marks the test as failed but still gives back a usable pattern, so the
    // caller can go on without a check of its own.
    const QRegularExpression& operator[](const QString& name) const {
        // An empty negative lookahead fails at every position, so this pattern matches no text,
        // not even an empty one.
        static const QRegularExpression none(QStringLiteral("(?!)"));
        const auto found = patterns.find(name);
        EXPECT_NE(found, patterns.end()) << "no pattern " << name.toStdString();
        return found == patterns.end() ? none : found->second;
    }

    // Replaces the first reference and searches again from the start until none is left; a part's
    // own references are filled in by the recursive call. With a = "x|{b}" and b = "y", "{a}z"
    // becomes "(?:x|(?:y))z". Without the group the "|" would split the whole pattern, not just
    // the part.
    QString expand(QString pattern, int depth = 0) const {
        // Names are lower-case letters and underscores, so a counted repeat such as "{2}" is not
        // taken for a reference.
        static const QRegularExpression reference(QStringLiteral("\\{([a-z_]+)\\}"));
        QRegularExpressionMatch match;
        while ((match = reference.match(pattern)).hasMatch() && depth < 10) {
            const QString part = parts.value(match.captured(1)).toString();
            pattern.replace(match.capturedStart(), match.capturedLength(),
                            QStringLiteral("(?:") + expand(part, depth + 1) + u')');
        }
        return pattern;
    }

private:
    HeardWords() {
        // The macro has to expand to a string literal, since QStringLiteral takes nothing else;
        // the path is therefore fixed when the test is built.
        QFile file(QStringLiteral(TARVOK_HEARD_WORDS));
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read ") + file.fileName();
            return;
        }
        QJsonParseError parsed;
        // On bad JSON fromJson gives a null document and object() an empty object, so looking at
        // the parse error afterwards is early enough.
        const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parsed).object();
        if (parsed.error != QJsonParseError::NoError) {
            error = parsed.errorString();
            return;
        }
        // Must come before the loop: expand() looks the parts up while the patterns are being
        // built.
        parts = root.value(QStringLiteral("parts")).toObject();
        // A section has to be listed here to be read; one added to the file alone would go
        // unnoticed.
        for (const QString& section :
             {QStringLiteral("game"), QStringLiteral("window"), QStringLiteral("orca")}) {
            const QJsonObject entries = root.value(section).toObject();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                const QJsonObject fields = entry.value().toObject();
                const QString pattern = expand(fields.value(QStringLiteral("pattern")).toString());
                // An ill-formed pattern is stored like the others; the first test below asks
                // isValid() and reports where it breaks.
                patterns.emplace(entry.key(), QRegularExpression(pattern));
                QStringList examples;
                for (const QJsonValue example : fields.value(QStringLiteral("says")).toArray()) {
                    examples << example.toString();
                }
                says.emplace(entry.key(), examples);
                // A section gets its entry with its first name, so one that is empty or absent has
                // no key here.
                sections[section] << entry.key();
            }
        }
    }
};

// Shorthand for the tests; the name is looked up as UTF-8, and an unknown one fails the test as
// operator[] does.
const QRegularExpression& heard(const char* name) {
    return HeardWords::get()[QString::fromUtf8(name)];
}

// The match of the whole text, or one that has none.
QRegularExpressionMatch whole(const char* name, const QString& text) {
    // anchoredPattern wraps the pattern so that it must span the text from end to end,
    // alternatives included. Named groups keep their names, so callers read their captures from
    // this match. The expression is rebuilt from its text alone, which loses nothing because the
    // patterns are made without options.
    const QRegularExpression& pattern = heard(name);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern.pattern())).match(text);
}

::testing::AssertionResult saidWhole(const char* name, const QString& text) {
    // A result rather than a bool, so that a failure prints the expanded pattern beside the text
    // it missed.
    if (whole(name, text).hasMatch()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the scripts' \"" << name << "\" (" << heard(name).pattern().toStdString()
           << ") does not match what the game says: " << text.toStdString();
}

// Spelled here, apart from the words the game is read by.
QString named(Node node) {
    // Rows are letters counted from 1 and come first: column 1, row 7 gives 'A' + 7 - 1 = 'G',
    // then "1", so G1.
    return QString(QChar(u'A' + node.row - 1)) + QString::number(node.column);
}
QString named(std::string_view node) {
    // The length is passed because a view need not end in a null. An empty view gives an empty
    // string, which compares equal to the capture of a group that took no part; the move cases use
    // that for "none".
    return QString::fromUtf8(node.data(), static_cast<qsizetype>(node.size()));
}
QString colour(Side side) {
    // The plain form, as in "Weiß am Zug". A die's name has the inflected "Weißer" or "Schwarzer",
    // which is compared separately.
    return side == Side::White ? QStringLiteral("Weiß") : QStringLiteral("Schwarz");
}

// The engine needs a view to report to; the tests read its state and records instead, so both
// calls do nothing.
struct NullView : GameView {
    void RedrawBoard() override {}
    void ShowSideToMove(Side) override {}
};

// A game of the engine, its boxes scripted, to say what it does.
struct Played {
    // Members are built in the order they are declared, and the game's initialiser uses these
    // three, so they have to stand before it.
    NullView view;
    ScriptedDialogs dialogs;
    ChosenRandom random;
    Game game{view, dialogs, random.source()};

    // Puts a position up without playing to it. A failed ASSERT leaves this function but not the
    // test that called it.
    void set(std::string_view text, Side side) {
        std::optional<GameState> position = parsePosition(text);
        ASSERT_TRUE(position.has_value()) << text;
        position->SideToMove = side;
        ASSERT_TRUE(game.setPosition(*position)) << text;
    }
    // The text of every box shown, without the call it came from.
    QStringList boxes() const {
        QStringList texts;
        for (const std::string& entry : dialogs.shown) {
            // Drops the first two space-separated words: "a b some text" gives "some text". With
            // fewer than two spaces the last find gives npos, npos + 1 is 0, and the entry comes
            // through whole.
            const std::string text = entry.substr(entry.find(' ', entry.find(' ') + 1) + 1);
            texts << QString::fromStdString(text);
        }
        return texts;
    }
};

// A position from play with dice close together: some targets are taken,
// and white's G7 going south to D7 leaves black's F7 without a move.
std::string closeTogether() {
    // Lines run from row A to row G. F7 has 1 on top, 2 north, 4 east, 5 south and 3 west. Going
    // round the edges, north and south reach D7, east and west F4, and the top E6. F4 and E6 are
    // taken already, so a die arriving on D7 closes its last target.
    return rows({
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... ..... .....",
        "..... ..... ..... ..... ..... W1453 .....",
        "..... ..... ..... W3621 ..... ..... B1245",
        "..... ..... ..... ..... ..... ..... W5314",
    });
}

TEST(HeardWords, EveryPatternReadsAsQtReadsItAndMatchesWhatItSays) {
    const HeardWords& words = HeardWords::get();
    // Stops here on a failed load, with the reason; without patterns the loops below would have
    // nothing to check and pass.
    ASSERT_TRUE(words.error.isEmpty()) << words.error.toStdString();
    ASSERT_FALSE(words.patterns.empty());
    // Finds "(?<" and "(?P<". A part may be used twice in one pattern, and a group name given
    // twice makes the expression invalid by default, so groups are named in the patterns
    // themselves.
    static const QRegularExpression namedGroup(QStringLiteral("\\(\\?P?<"));
    for (auto part = words.parts.begin(); part != words.parts.end(); ++part) {
        EXPECT_FALSE(part.value().toString().contains(namedGroup))
            << "the part " << part.key().toStdString() << " names a group";
    }
    for (const auto& [name, pattern] : words.patterns) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(pattern.isValid())
            << pattern.errorString().toStdString() << " at " << pattern.patternErrorOffset()
            << " of " << pattern.pattern().toStdString();
        EXPECT_FALSE(pattern.pattern().contains(u'{')) << "a part that is not there";
        // What Python's re reads otherwise, or not at all.
        static const QRegularExpression notAlike(QStringLiteral("\\\\[dDwWbB]|\\(\\?<[^=!]"));
        // In Python \d, \w and \b go by Unicode, in Qt by ASCII unless an option asks otherwise,
        // which matters beside a letter like "ß". Python's re names a group with "(?P<", so the
        // lookbehinds "(?<=" and "(?<!" are the two forms of "(?<" let through.
        EXPECT_FALSE(pattern.pattern().contains(notAlike)) << pattern.pattern().toStdString();
        // With no example the loop below would pass without testing the pattern.
        EXPECT_FALSE(words.says.at(name).isEmpty());
        for (const QString& example : words.says.at(name)) {
            // For the window and orca sections these examples are what the patterns are held
            // against here; the tests below play through the game's section.
            EXPECT_TRUE(saidWhole(name.toUtf8().constData(), example));
        }
    }
}

// A word added for the game's section has a case below that holds it
// against the game.
TEST(HeardWords, EveryWordOfTheGameIsHeldAgainstTheGame) {
    // at() throws when the section has no names or the file was not read, so the test fails
    // instead of comparing an empty list.
    QStringList game = HeardWords::get().sections.at(QStringLiteral("game"));
    game.sort();
    // The exact list, so both a new name and a removed one fail here until the list and the cases
    // are brought into line.
    EXPECT_EQ(game.join(u' ').toStdString(),
              "box_exchange box_not_to_move die face face_start move new_game result state stuck "
              "to_move won");
}

// Each face's name says where it goes, that its target is taken, or that
// its die is not to move, each as the engine has it.
TEST(HeardWords, NameEveryDieAndFaceOfAFewPositions) {
    static const std::map<Face, QString> faceWords{{Face::North, QStringLiteral("Nord")},
                                                   {Face::East, QStringLiteral("Ost")},
                                                   {Face::South, QStringLiteral("Süd")},
                                                   {Face::West, QStringLiteral("West")},
                                                   {Face::Top, QStringLiteral("Oben")}};
    const std::string start = position({{"A7", "B1453"}, {"G1", "W1453"}});
    // In the starting position no die reaches the other, so this second position is needed for
    // taken targets.
    const std::string crowded = closeTogether();
    std::map<QString, int> kinds;
    for (const std::string& text : {start, crowded}) {
        for (const Side side : {Side::White, Side::Black}) {
            std::optional<GameState> position = parsePosition(text);
            ASSERT_TRUE(position.has_value());
            position->SideToMove = side;
            // ASSERT inside the lambda returns from the lambda alone: the rest of that die is
            // skipped and the next die is still checked.
            position->forEachDie([&](Side owner, const Die& die) {
                const QString dieSaid = dieName(owner, die);
                SCOPED_TRACE(dieSaid.toStdString());
                const QRegularExpressionMatch d = whole("die", dieSaid);
                ASSERT_TRUE(saidWhole("die", dieSaid));
                EXPECT_EQ(d.captured(QStringLiteral("side")), owner == Side::White
                                                                  ? QStringLiteral("Weißer")
                                                                  : QStringLiteral("Schwarzer"));
                EXPECT_EQ(d.captured(QStringLiteral("node")), named(die.Pos));
                EXPECT_EQ(d.captured(QStringLiteral("top")), QString::number(die.top()));
                for (const Face face : StorageOrder) {
                    const QString said = faceName(*position, die, face);
                    SCOPED_TRACE(said.toStdString());
                    ASSERT_TRUE(saidWhole("face", said));
                    // Where the rest is cut off, a face is known by its start.
                    const QRegularExpressionMatch begins =
                        heard("face_start")
                            .match(said, 0, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
                    EXPECT_EQ(begins.captured(QStringLiteral("face")), faceWords.at(face));
                    const QRegularExpressionMatch f = whole("face", said);
                    EXPECT_EQ(f.captured(QStringLiteral("face")), faceWords.at(face));
                    EXPECT_EQ(f.captured(QStringLiteral("number")),
                              QString::number(die.Faces[face]));
                    EXPECT_EQ(f.captured(QStringLiteral("side")), colour(owner));
                    EXPECT_EQ(f.captured(QStringLiteral("node")), named(die.Pos));
                    const FacePlay play = position->whatFaceDoes(die.Pos, face);
                    const QString target = f.captured(QStringLiteral("target"));
                    // target() is asked for a face that moves; otherwise the group must have
                    // stayed out of the match, and its capture then equals the empty string.
                    EXPECT_EQ(target,
                              play.result == PlayResult::Moves ? named(play.target()) : QString());
                    // These two groups tell by their presence, not their text, so hasCaptured is
                    // compared with the engine's result.
                    EXPECT_EQ(f.hasCaptured(QStringLiteral("taken")),
                              play.result == PlayResult::TargetTaken);
                    EXPECT_EQ(f.hasCaptured(QStringLiteral("waiting")),
                              play.result == PlayResult::NotToMove);
                    // Counted by what was heard, not by the engine's result. A face with neither a
                    // target nor "taken" falls through to "waiting"; the checks above have already
                    // tied each group to its result.
                    ++kinds[!target.isEmpty()                        ? QStringLiteral("moves")
                            : f.hasCaptured(QStringLiteral("taken")) ? QStringLiteral("taken")
                                                                     : QStringLiteral("waiting")];
                }
            });
        }
    }
    // The positions show every kind of face.
    EXPECT_GT(kinds[QStringLiteral("moves")], 0);
    // With black to move, F7 in the crowded position supplies these: east and west lead to F4, the
    // top to E6.
    EXPECT_GT(kinds[QStringLiteral("taken")], 0);
    EXPECT_GT(kinds[QStringLiteral("waiting")], 0);
}

// The turn indicator's buttons are read by the words for whose turn it is.
TEST(HeardWords, NameTheSideToMove) {
    // Both sides are tried, so a pattern that knows one colour only would fail.
    for (const Side side : {Side::White, Side::Black}) {
        const QString said = sideToMoveWords(side);
        ASSERT_TRUE(saidWhole("to_move", said));
        EXPECT_EQ(whole("to_move", said).captured(QStringLiteral("side")), colour(side));
    }
}

// Each game begins with its result: who begins, and a die for each side.
TEST(HeardWords, SayANewGame) {
    // The starting numbers drawn, white's first: the higher begins.
    for (const auto& [white, black, begins] :
         {std::tuple{0.0, 0.9, Side::Black}, std::tuple{0.9, 0.0, Side::White}}) {
        Played played;
        // A value r throws the integer part of 4r + 2: 0.0 gives 2 and 0.9 gives 5, since 4 * 0.9
        // + 2 = 5.6. The two never tie, so who begins is settled by the first throw.
        played.random.push({white, black});
        played.game.ThrowDice();
        const QString said = describeNewGame(played.game.state());
        SCOPED_TRACE(said.toStdString());
        EXPECT_TRUE(saidWhole("new_game", said));
        // Tied to the start of the text but not to its end: the result is a prefix, and the rest
        // of the announcement follows it.
        const QRegularExpressionMatch result =
            heard("result").match(said, 0, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        ASSERT_TRUE(result.hasMatch()) << "a result begins with whose turn it is";
        EXPECT_EQ(result.captured(QStringLiteral("side")), colour(begins));
        // An unanchored search, so the words for a stuck side are found wherever they might stand
        // in the sentence.
        EXPECT_FALSE(said.contains(heard("stuck")));
        // The state the board's description says.
        EXPECT_TRUE(saidWhole("state", describeState(played.game.state(), {})));
    }
}

// Positions the engine reaches in play, with the move that shows each kind
// of result.
struct MoveCase {
    // One move and all that should be heard of it: from, face and answers go into the game, the
    // fields from "to" onward are compared with what comes out.
    const char* name;
    std::string position;
    Side side;
    std::string_view from;
    Face face;
    // Queued for the boxes in the order they come up; the cases that offer a new die need one.
    std::vector<Answer> answers;
    std::string_view to;
    std::string_view newDie;        // empty: none
    std::string_view exchanged;     // the nodes, as said
    bool stuck;                     // the side now to move cannot move
    // One entry for each box, in order. A null entry expects a box but leaves its words unchecked,
    // as for the new-die question, which has no pattern among the game's words.
    std::vector<const char*> boxes; // the words each box shown is heard by
};

TEST(HeardWords, SayTheResultOfEveryKindOfMove) {
    // In the exchange, white's A1 has 1 on top, 3 north, 2 east, 4 south and 5 west. East and west
    // reach A3 and the top G7, both taken, so E1 is its last free target. White's own D1 goes 6
    // north, round the edge, to E1 and closes it, and A1 changes sides. In the case without a die
    // white has none from the start, so black's move hands the turn to a side with nothing to
    // play.
    const MoveCase cases[] = {
        {"a plain move",
         position({{"A7", "B1453"}, {"G1", "W1453"}}),
         Side::White,
         "G1",
         Face::North,
         {},
         "C1",
         "",
         "",
         false,
         {}},
        {"a new die",
         position({{"A1", "B4265"}, {"G2", "W4126"}}),
         Side::Black,
         "A1",
         Face::East,
         {Answer::Yes},
         "A7",
         "A1",
         "",
         false,
         {nullptr}},
        {"an exchange",
         rows({
             "W1324 ..... B1245 ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "W3621 ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... B1324",
         }),
         Side::White,
         "D1",
         Face::North,
         {},
         "E1",
         "",
         "A1",
         false,
         {"box_exchange"}},
        {"a side left without a move",
         closeTogether(),
         Side::White,
         "G7",
         Face::South,
         {},
         "D7",
         "",
         "",
         true,
         {}},
        {"a side left without a die",
         rows({
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... B5146 .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... B5146 .....",
             "..... ..... B4265 ..... ..... ..... .....",
             "..... ..... B4126 ..... B5631 ..... .....",
         }),
         Side::Black,
         "F3",
         Face::West,
         {},
         "F2",
         "",
         "",
         true,
         {}},
        {"a win",
         rows({
             "B5463 ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... ..... ..... ..... B1453 ..... .....",
             "B2641 B1245 ..... ..... ..... ..... .....",
             "..... ..... ..... ..... ..... ..... .....",
             "..... W1453 ..... ..... ..... W5314 .....",
             "B1324 ..... ..... ..... ..... ..... B1324",
         }),
         Side::Black,
         "A1",
         Face::East,
         {Answer::Yes},
         "A7",
         "A1",
         "",
         false,
         {nullptr, "won"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so that lastMove(), the winners and the boxes shown belong
        // to this move alone.
        Played played;
        played.set(c.position, c.side);
        played.dialogs.answers.assign(c.answers.begin(), c.answers.end());
        const Node from = at(c.from);
        // MakeMove takes the column first, the reverse of how a node is written: G1 goes in as 1,
        // 7.
        played.game.MakeMove(from.column, from.row, c.face);
        const MoveRecord* move = played.game.lastMove();
        // A refused move leaves no record, so a case whose move is not allowed stops here before
        // the record is read.
        ASSERT_NE(move, nullptr);
        const GameState& now = played.game.state();
        // Needs the position after the move, since the words say whose turn it is now and whether
        // that side can play.
        const QString said = describeMove(*move, now);
        SCOPED_TRACE(said.toStdString());

        ASSERT_TRUE(saidWhole("move", said));
        const QRegularExpressionMatch m = whole("move", said);
        EXPECT_EQ(m.captured(QStringLiteral("side")), colour(c.side));
        EXPECT_EQ(m.captured(QStringLiteral("from")), named(c.from));
        EXPECT_EQ(m.captured(QStringLiteral("to")), named(c.to));
        // For the cases with no new die or no exchange the expected text is empty, which holds
        // when the group took no part in the match.
        EXPECT_EQ(m.captured(QStringLiteral("new_die")), named(c.newDie));
        EXPECT_EQ(m.captured(QStringLiteral("exchanged")), named(c.exchanged));
        const QRegularExpressionMatch result =
            heard("result").match(said, 0, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        ASSERT_TRUE(result.hasMatch()) << "a result begins with whose turn it is";
        // The turn goes to the other side in every case, also when that side cannot move.
        EXPECT_EQ(result.captured(QStringLiteral("side")), colour(opponent(c.side)));
        EXPECT_EQ(said.contains(heard("stuck")), c.stuck);

        // What the board's description says then.
        const QString state = describeState(now, played.game.winners());
        EXPECT_TRUE(saidWhole("state", state)) << state.toStdString();
        EXPECT_EQ(state.contains(heard("stuck")), c.stuck);
        // Compared with the engine's own winners, not with the table, so a win that a case did not
        // intend would still have to be said.
        EXPECT_EQ(state.contains(heard("won")), !played.game.winners().empty());

        const QStringList boxes = played.boxes();
        // Must stop on a wrong count, because the loop below indexes the boxes by the case's list.
        ASSERT_EQ(static_cast<std::size_t>(boxes.size()), c.boxes.size())
            << boxes.join(u'|').toStdString();
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            if (c.boxes[i]) {
                // The whole box has to match. "won" thus serves twice: for all of the box's text
                // here, and as a sentence found inside the state above.
                EXPECT_TRUE(saidWhole(c.boxes[i], boxes[static_cast<qsizetype>(i)]));
            }
        }
    }
}

// A refused face answers with its box and says no result.
TEST(HeardWords, SayTheRefusalOfADieNotToMove) {
    Played played;
    played.set(position({{"A7", "B1453"}, {"G1", "W1453"}}), Side::White);
    // Column 7, row 1 is A7, black's die, while white is to move.
    played.game.MakeMove(7, 1, Face::North);
    // No move came before in this game, so a null record shows that the refusal made none to
    // announce.
    EXPECT_EQ(played.game.lastMove(), nullptr);
    // Exactly one box, and checked with ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(played.boxes().size(), 1);
    EXPECT_TRUE(saidWhole("box_not_to_move", played.boxes().front()));
}

TEST(HeardWords, SayHowTheGameStandsBeforeTheFirstGame) {
    // A default state has no dice and stands for the time before a game; the pattern must cover
    // that sentence as well as those of a running game.
    EXPECT_TRUE(saidWhole("state", describeState(GameState{}, {})));
}

} // namespace
} // namespace tarvok::test
