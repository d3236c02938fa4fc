#include "WindowTestSupport.h"

#include "tests/common/Positions.h"
#include "words/BoardWords.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace tarvok::test {
namespace {

QPlatformAccessibility* platformAccessibility() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// The offscreen platform has no screen reader's bridge: this plays one. It
// switches the platform's accessibility on while it lives, as a bridge does
// when a client connects.
class ConnectedClient {
public:
    ConnectedClient() { platformAccessibility()->setActive(true); }
    ~ConnectedClient() { platformAccessibility()->setActive(false); }
    ConnectedClient(const ConnectedClient&) = delete;
    ConnectedClient& operator=(const ConnectedClient&) = delete;
};

// A connected client that records every event the window sends.
class ListeningClient {
public:
    ListeningClient() {
        s_events = &events;
        m_previous = QAccessible::installUpdateHandler(&record);
    }
    ~ListeningClient() {
        QAccessible::installUpdateHandler(m_previous);
        s_events = nullptr;
    }

    struct Event {
        QObject* object;
        QAccessibleInterface* interface; // the die or face when object is null
        QAccessible::Event type;
        QString name; // of the die or face, when the event was sent
    };

    int count(QObject* object, QAccessible::Event type) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
            return e.object == object && e.type == type;
        }));
    }
    // The names of the objects without a widget that an event of type was
    // sent for, read when it was sent.
    QStringList named(QAccessible::Event type) const {
        QStringList names;
        for (const Event& e : events) {
            if (e.type == type && !e.object) {
                names << e.name;
            }
        }
        return names;
    }

    std::vector<Event> events;

private:
    static void record(QAccessibleEvent* event) {
        if (s_events) {
            QAccessibleInterface* iface = event->object() ? nullptr : event->accessibleInterface();
            s_events->push_back({event->object(), iface, event->type(),
                                 iface ? iface->text(QAccessible::Name) : QString()});
        }
    }
    static inline std::vector<Event>* s_events = nullptr;
    ConnectedClient m_connected;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// A client's view of the main window: the board's tree, read and pressed
// only through QAccessible, as a screen reader does.
class Accessibility : public WindowTest {
protected:
    ConnectedClient connected;

    QAccessibleInterface* board() { return QAccessible::queryAccessibleInterface(client()); }
    QAccessibleInterface* of(const char* control) {
        return QAccessible::queryAccessibleInterface(this->control(control));
    }

    // The dice are the board's children that stand for no widget.
    std::vector<QAccessibleInterface*> dice() {
        std::vector<QAccessibleInterface*> found;
        QAccessibleInterface* b = board();
        for (int i = 0; i < b->childCount(); ++i) {
            if (b->child(i)->object() == nullptr) {
                found.push_back(b->child(i));
            }
        }
        return found;
    }
    QStringList diceNames() {
        QStringList names;
        for (QAccessibleInterface* die : dice()) {
            names << die->text(QAccessible::Name);
        }
        return names;
    }
    QAccessibleInterface* die(const QString& name) {
        for (QAccessibleInterface* die : dice()) {
            if (die->text(QAccessible::Name) == name) {
                return die;
            }
        }
        ADD_FAILURE() << "no die named " << name.toStdString() << " among "
                      << diceNames().join(" | ").toStdString();
        return nullptr;
    }
    static QStringList faceNames(QAccessibleInterface* die) {
        QStringList names;
        for (int i = 0; i < die->childCount(); ++i) {
            names << die->child(i)->text(QAccessible::Name);
        }
        return names;
    }
    QAccessibleInterface* face(const QString& dieName, const QString& faceName) {
        QAccessibleInterface* d = die(dieName);
        for (int i = 0; d && i < d->childCount(); ++i) {
            if (d->child(i)->text(QAccessible::Name) == faceName) {
                return d->child(i);
            }
        }
        ADD_FAILURE() << "no face " << faceName.toStdString() << " on " << dieName.toStdString();
        return nullptr;
    }

    static void press(QAccessibleInterface* face) {
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Presses and lets the queued move run.
    void play(const QString& dieName, const QString& faceName) {
        press(face(dieName, faceName));
        QCoreApplication::processEvents();
    }

    QRect onClient(const QRect& screen) {
        return {client()->mapFromGlobal(screen.topLeft()), screen.size()};
    }

    QString announced() { return test::announced(form); }
};

TEST_F(Accessibility, NamesEveryControlAndReadsTheTurnIndicatorAsRadioButtons) {
    struct Control {
        const char* name;
        QAccessible::Role role;
        QString text;
    };
    const Control controls[] = {
        {"New", QAccessible::Button, "Neues Spiel"},
        {"Move", QAccessible::Button, "Computer-Zug"},
        {"Exit", QAccessible::Button, "Ende"},
        {"Frame1", QAccessible::Grouping, "Am Zug"},
        {"Label1", QAccessible::StaticText, "Weiß"},
        {"Label2", QAccessible::StaticText, "Schwarz"},
        {"Option1", QAccessible::RadioButton, "Weiß am Zug"},
        {"Option2", QAccessible::RadioButton, "Schwarz am Zug"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(of(c.name)->role(), c.role);
        EXPECT_EQ(of(c.name)->text(QAccessible::Name), c.text);
    }
    EXPECT_EQ(board()->text(QAccessible::Name), "Spielbrett");

    for (const char* option : {"Option1", "Option2"}) {
        const QAccessible::State state = of(option)->state();
        EXPECT_TRUE(state.checkable) << option;
        EXPECT_TRUE(state.disabled) << option;
        EXPECT_FALSE(state.checked) << option << " before the first game";
    }
    newGame(3, 5); // black begins
    EXPECT_FALSE(of("Option1")->state().checked);
    EXPECT_TRUE(of("Option2")->state().checked);
}

TEST_F(Accessibility, LeavesNoObjectOfTheWindowWithoutAName) {
    newGame(3, 5);
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(&form)};
    int seen = 0;
    while (!todo.empty()) {
        QAccessibleInterface* object = todo.back();
        todo.pop_back();
        ++seen;
        // A notification is read by the label inside it.
        const bool readByItsLabel = object->role() == QAccessible::Notification &&
                                    object->childCount() == 1 &&
                                    !object->child(0)->text(QAccessible::Name).isEmpty();
        EXPECT_TRUE(!object->text(QAccessible::Name).isEmpty() || readByItsLabel)
            << "role " << object->role() << ", object "
            << (object->object() ? object->object()->objectName().toStdString() : "none");
        for (int i = 0; i < object->childCount(); ++i) {
            todo.push_back(object->child(i));
        }
    }
    EXPECT_GT(seen, 20);
}

TEST_F(Accessibility, BoardHasNoDiceBeforeTheFirstGame) {
    EXPECT_TRUE(dice().empty());
    EXPECT_EQ(board()->text(QAccessible::Description),
              "Noch kein Spiel. „Neues Spiel“ beginnt eines.");
    // The controls that stand on the board follow its dice.
    EXPECT_EQ(board()->child(0)->object(), control("New"));
}

TEST_F(Accessibility, ListsTheDiceAndTheirFacesAfterANewGame) {
    newGame(3, 5); // white 1-4-5-3 on G1, black 1-2-4-5 on A7; black begins
    // In reading order: A7 on the top row before G1 on the bottom one.
    EXPECT_EQ(diceNames(),
              QStringList({"Schwarzer Würfel A7, oben 1", "Weißer Würfel G1, oben 1"}));
    EXPECT_EQ(board()->text(QAccessible::Description),
              "Schwarz am Zug. Würfel: Weiß 1, Schwarz 1.");
    ASSERT_EQ(dice().size(), 2U);

    struct Face {
        QString name;
        QPoint corner; // of the drawn square, in the client area
    };
    const std::vector<Face> faces[] = {
        {{"Nord 2: Schwarz A7 nach F7", {654, 23}},
         {"Ost 4: Schwarz A7 nach A4", {676, 45}},
         {"Süd 5: Schwarz A7 nach F7", {654, 67}},
         {"West 3: Schwarz A7 nach A4", {632, 45}},
         {"Oben 1: Schwarz A7 nach G6", {654, 45}}},
        {{"Nord 4: Weiß G1, nicht am Zug", {78, 503}},
         {"Ost 5: Weiß G1, nicht am Zug", {100, 525}},
         {"Süd 3: Weiß G1, nicht am Zug", {78, 547}},
         {"West 2: Weiß G1, nicht am Zug", {56, 525}},
         {"Oben 1: Weiß G1, nicht am Zug", {78, 525}}},
    };
    const QRect crosses[] = {{632, 23, 67, 67}, {56, 503, 67, 67}};
    for (std::size_t d = 0; d < 2; ++d) {
        QAccessibleInterface* die = dice()[d];
        SCOPED_TRACE(die->text(QAccessible::Name).toStdString());
        // Read as layout: a screen reader says nothing of it before a face.
        EXPECT_EQ(die->role(), QAccessible::Section);
        // Its name only: a description would be read after it once more.
        EXPECT_EQ(die->text(QAccessible::Description), QString());
        EXPECT_EQ(onClient(die->rect()), crosses[d]);
        EXPECT_EQ(die->parent(), board());
        EXPECT_EQ(board()->indexOfChild(die), static_cast<int>(d));
        ASSERT_EQ(die->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface* face = die->child(i);
            const Face& expected = faces[d][i];
            SCOPED_TRACE(expected.name.toStdString());
            EXPECT_EQ(face->text(QAccessible::Name), expected.name);
            EXPECT_EQ(face->role(), QAccessible::Button);
            // Edges included, as a double-click finds the face.
            EXPECT_EQ(onClient(face->rect()), QRect(expected.corner, QSize(23, 23)));
            EXPECT_EQ(face->parent(), die);
            EXPECT_EQ(die->indexOfChild(face), i);
            EXPECT_EQ(die->childAt(face->rect().center().x(), face->rect().center().y()), face);
            ASSERT_NE(face->actionInterface(), nullptr);
            EXPECT_EQ(face->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
            EXPECT_TRUE(face->state().focusable) << "the keyboard reaches it from the board";
            EXPECT_FALSE(face->state().focused) << "the board does not have the focus";
        }
    }
}

// The dice stored in an order nobody sees: white's G7, A1 and D4 in slots
// 1 to 3, black's B1 and A7 in slots 1 and 2. The keys and the tree take
// them as the eye reads the board, row by row from the top, left to right.
TEST_F(Accessibility, TheKeysAndTheTreeTakeTheDiceInReadingOrder) {
    GameState scattered;
    scattered.SideToMove = Side::White;
    for (const auto& [side, node] : {std::pair{Side::White, "G7"},
                                     {Side::White, "A1"},
                                     {Side::White, "D4"},
                                     {Side::Black, "B1"},
                                     {Side::Black, "A7"}}) {
        const int slot = ++scattered.count(side);
        scattered.dice(side)[slot] = {{1, 4, 5, 3, 2}, at(node)};
        scattered.Board[at(node)] = cellOf(side);
    }
    ASSERT_TRUE(scattered.isConsistent());
    showPosition(scattered);
    const QStringList reading = {"Weißer Würfel A1, oben 1", "Schwarzer Würfel A7, oben 1",
                                 "Schwarzer Würfel B1, oben 1", "Weißer Würfel D4, oben 1",
                                 "Weißer Würfel G7, oben 1"};
    EXPECT_EQ(diceNames(), reading);

    activate();
    auto dieOfFocus = [this] {
        QAccessibleInterface* face = board()->focusChild();
        return face && face->parent() ? face->parent()->text(QAccessible::Name) : QString();
    };
    QTest::keyClick(control("New"), Qt::Key_F6);
    EXPECT_EQ(dieOfFocus(), reading.first()) << "white's first die as the eye reads";
    QStringList walked{dieOfFocus()};
    for (int i = 0; i < reading.size(); ++i) {
        QTest::keyClick(client(), Qt::Key_Right);
        walked << dieOfFocus();
    }
    EXPECT_EQ(walked, reading + QStringList{reading.first()}) << "and round";
    QTest::keyClick(client(), Qt::Key_Left);
    EXPECT_EQ(dieOfFocus(), reading.last());
    QTest::keyClick(client(), Qt::Key_Home);
    EXPECT_EQ(dieOfFocus(), reading.first());
    QTest::keyClick(client(), Qt::Key_End);
    EXPECT_EQ(dieOfFocus(), reading.last());
}

// A screen reader's point query finds the face that a double-click at the
// point plays: at the edges the faces share and the corners between them, at
// the pen width of 1 before the first die is drawn and of 2 after, and next
// to the dice beside it, whose faces it leaves to them. The table is the
// oracle: the query and the double-click share their hit-test.
TEST_F(Accessibility, ChildAtFindsTheFaceADoubleClickThereWouldPlay) {
    struct Case {
        QPoint offset; // from the centre of the top face; D5's and E4's are not D4's
        const char* atPenWidth1;
        const char* atPenWidth2;
    };
    const Case cases[] = {
        {{0, 0}, "Oben", "Oben"},   {{5, 5}, "Oben", "Oben"},   {{6, 5}, "Ost", "Oben"},
        {{5, 6}, "Süd", "Oben"},    {{-5, -6}, "Nord", "Oben"}, {{-6, 5}, "West", "Oben"},
        {{6, 6}, "", "Oben"},       {{-6, -6}, "", "Oben"},     {{0, -11}, "Nord", "Oben"},
        {{0, 11}, "Süd", "Oben"},   {{11, 0}, "Ost", "Oben"},   {{-11, 0}, "West", "Oben"},
        {{11, 11}, "", "Oben"},     {{-11, -11}, "", "Oben"},   {{0, -12}, "Nord", "Nord"},
        {{12, 0}, "Ost", "Ost"},    {{12, 11}, "", "Ost"},      {{11, 12}, "", "Süd"},
        {{-12, -11}, "", "West"},   {{-11, -12}, "", "Nord"},   {{12, 12}, "", ""},
        {{-12, -12}, "", ""},       {{16, 5}, "Ost", "Ost"},    {{17, 5}, "", "Ost"},
        {{0, -16}, "Nord", "Nord"}, {{0, -17}, "", "Nord"},     {{33, 11}, "", "Ost"},
        {{34, 0}, "", ""},          {{-33, -11}, "", "West"},   {{0, 33}, "", "Süd"},
        {{0, 34}, "", ""},          {{11, -33}, "", "Nord"},    {{-12, 33}, "", ""},
        {{96, 0}, "", ""},          {{0, 80}, "", ""},
    };
    // Dice on D4 and on the nodes to its right and below it.
    const GameState dice =
        parsePosition(position({{"D4", "W1532"}, {"D5", "B1532"}, {"E4", "W1532"}})).value();
    const QPoint centre(89 + 96 * 3, 56 + 80 * 3);
    for (int penWidth : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "pen width " << penWidth);
        // The first die drawn sets the pen 2 wide: at 1 the window draws
        // nothing, as before its first redraw.
        GameSession& session = form.session();
        if (penWidth == 1) {
            QObject::disconnect(&session, &GameSession::redrawDue, &form, &Form1::RedrawBoard);
        }
        showPosition(dice);
        if (penWidth == 1) {
            QObject::connect(&session, &GameSession::redrawDue, &form, &Form1::RedrawBoard);
        }
        ASSERT_EQ(form.penWidth(), penWidth);
        QAccessibleInterface* d4 = die("Weißer Würfel D4, oben 1");
        ASSERT_NE(d4, nullptr);
        auto wordAt = [&](QPoint point) {
            const QPoint screen = client()->mapToGlobal(point);
            QAccessibleInterface* face = d4->childAt(screen.x(), screen.y());
            return face ? face->text(QAccessible::Name).section(u' ', 0, 0).toStdString()
                        : std::string();
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "offset " << c.offset.x() << ", " << c.offset.y());
            EXPECT_EQ(wordAt(centre + c.offset), penWidth == 1 ? c.atPenWidth1 : c.atPenWidth2);
        }
    }
}

TEST_F(Accessibility, NamesEachFaceByWhatPressingItDoes) {
    showPosition(NewDieThenExchange); // white to move
    // Its north and south targets are both G2, its diagonal C1: taken.
    EXPECT_EQ(faceNames(die("Weißer Würfel D2, oben 1")),
              QStringList({"Nord 4: Weiß D2, Zielfeld besetzt", "Ost 5: Weiß D2 nach D7",
                           "Süd 3: Weiß D2, Zielfeld besetzt", "West 2: Weiß D2 nach D7",
                           "Oben 1: Weiß D2, Zielfeld besetzt"}));
    // The side comes first, as in the rules: D4's targets are all taken too.
    EXPECT_EQ(faceNames(die("Schwarzer Würfel D4, oben 1")),
              QStringList({"Nord 4: Schwarz D4, nicht am Zug", "Ost 5: Schwarz D4, nicht am Zug",
                           "Süd 3: Schwarz D4, nicht am Zug", "West 2: Schwarz D4, nicht am Zug",
                           "Oben 1: Schwarz D4, nicht am Zug"}));
}

TEST_F(Accessibility, PressPlaysWhatADoubleClickOnTheFacePlays) {
    // The same game in a second window, played by double-clicks.
    ScriptedDialogs clickDialogs = windowDialogs();
    ChosenRandom clickRandom;
    CountingForm1 clicked(clickDialogs, clickRandom.source());
    clicked.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clicked));

    for (int d = 0; d < 2; ++d) {
        for (int i = 0; i < 5; ++i) {
            newGame(3, 5);
            clickRandom.push({startingNumber(3), startingNumber(5)});
            QTest::mouseClick(clicked.findChild<QPushButton*>("New"), Qt::LeftButton);
            dialogs.shown.clear();
            clickDialogs.shown.clear();
            form.redraws = clicked.redraws = 0;

            QAccessibleInterface* face = dice()[d]->child(i);
            SCOPED_TRACE(face->text(QAccessible::Name).toStdString());
            QTest::mouseDClick(clicked.centralWidget(), Qt::LeftButton, {},
                               onClient(face->rect()).center());
            press(face);
            QCoreApplication::processEvents();

            EXPECT_EQ(state(), clicked.game().state());
            EXPECT_EQ(dialogs.shown, clickDialogs.shown);
            EXPECT_EQ(form.redraws, clicked.redraws);
            EXPECT_EQ(clientPicture(form), clientPicture(clicked));
            EXPECT_EQ(form.focusWidget(), control("New")) << "the focus stays where it was";
            if (d == 0) { // black's A7, on the top row
                EXPECT_EQ(state().SideToMove, Side::White) << "the move was played";
            } else {
                EXPECT_EQ(dialogs.shown, std::vector{info(NotYourTurn)});
            }
        }
    }
}

TEST_F(Accessibility, PressReturnsAtOnceAndTheBoardTellsTheClientItsNewDice) {
    newGame(3, 5);
    form.redraws = 0;
    ListeningClient listener;
    const GameState before = state();

    QAccessibleInterface* pressed =
        face("Schwarzer Würfel A7, oben 1", "Süd 5: Schwarz A7 nach F7");
    press(pressed);
    EXPECT_EQ(state(), before) << "a move may open a box: the client must not wait for it";
    EXPECT_EQ(form.redraws, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(state().BlackDice[1].Pos, (Node{7, 6}));
    // Once for the whole move, though it redrew twice on its way: the old
    // dice go while they can still be read, the new ones come, and the
    // board's description follows.
    EXPECT_EQ(form.redraws, 2);
    EXPECT_EQ(listener.named(QAccessible::ObjectDestroyed),
              QStringList({"Schwarzer Würfel A7, oben 1", "Weißer Würfel G1, oben 1"}));
    EXPECT_EQ(listener.named(QAccessible::ObjectCreated),
              QStringList({"Schwarzer Würfel F7, oben 2", "Weißer Würfel G1, oben 1"}));
    EXPECT_EQ(listener.count(client(), QAccessible::DescriptionChanged), 1);
    EXPECT_EQ(listener.count(client(), QAccessible::ObjectReorder), 0)
        << "Qt 6.4 sends it over AT-SPI in a form clients reject";
    EXPECT_EQ(diceNames(),
              QStringList({"Schwarzer Würfel F7, oben 2", "Weißer Würfel G1, oben 1"}));
    EXPECT_EQ(faceNames(die("Weißer Würfel G1, oben 1")).first(), "Nord 4: Weiß G1 nach C1");

    // The face pressed belongs to the old tree: until the event loop lets it
    // go, it reads as invalid and plays nothing.
    EXPECT_FALSE(pressed->isValid());
    const GameState after = state();
    press(pressed);
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), after);
    EXPECT_TRUE(dialogs.shown.empty()) << "not even the box of an empty node";
}

TEST_F(Accessibility, APressPlaysOnlyInThePositionItsFaceWasReadFrom) {
    newGame(3, 5); // black begins
    QAccessibleInterface* south = face("Schwarzer Würfel A7, oben 1", "Süd 5: Schwarz A7 nach F7");
    // Twice in one pass of the event loop: the move once, then nothing, not
    // even the box of the node it left.
    press(south);
    press(south);
    QCoreApplication::processEvents();
    EXPECT_EQ(state().BlackDice[1].Pos, (Node{7, 6}));
    EXPECT_TRUE(dialogs.shown.empty());

    // White's face read while white was not to move, pressed just before
    // black moves by mouse: by the time the press is played, white is to
    // move, but the face was read as "nicht am Zug".
    newGame(3, 5);
    QAccessibleInterface* north = face("Weißer Würfel G1, oben 1", "Nord 4: Weiß G1, nicht am Zug");
    press(north);
    doubleClick({665, 78}); // black's south face
    const GameState afterBlack = state();
    ASSERT_EQ(afterBlack.SideToMove, Side::White);
    // Read before the move, pressed after it: the move retired it.
    press(north);
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), afterBlack);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Accessibility, CountsTheControlsAfterTheDiceAndAnswersEveryIndex) {
    newGame(3, 5);
    QAccessibleInterface* b = board();
    QAccessibleInterface* newButton = of("New");
    EXPECT_EQ(b->indexOfChild(newButton), 2) << "after the two dice";
    EXPECT_EQ(b->child(2), newButton);
    for (int index :
         {-1, std::numeric_limits<int>::min(), b->childCount(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(b->child(index), nullptr);
        EXPECT_EQ(dice()[0]->child(index), nullptr);
    }
}

TEST_F(Accessibility, TheKeyboardsFaceIsFocusedAndEachKeyTellsTheClient) {
    newGame(3, 5); // black begins
    activate();
    ListeningClient listener;
    struct Step {
        Qt::Key key;
        const char* die;
        const char* face;
    };
    const Step steps[] = {
        {Qt::Key_F6, "Schwarzer Würfel A7, oben 1", "Nord 2: Schwarz A7 nach F7"},
        {Qt::Key_Down, "Schwarzer Würfel A7, oben 1", "Ost 4: Schwarz A7 nach A4"},
        {Qt::Key_Right, "Weißer Würfel G1, oben 1", "Ost 5: Weiß G1, nicht am Zug"},
        {Qt::Key_Up, "Weißer Würfel G1, oben 1", "Nord 4: Weiß G1, nicht am Zug"},
        {Qt::Key_Home, "Schwarzer Würfel A7, oben 1", "Nord 2: Schwarz A7 nach F7"},
        // Played: the turn passes, and the focus with it, once, in the new
        // tree: onto white's die, the kind of face kept, which says what the
        // move did first.
        {Qt::Key_Space, "Weißer Würfel G1, oben 1",
         "Weiß am Zug. Schwarz A7 nach F7, oben 5. Nord 4: Weiß G1 nach C1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.face);
        listener.events.clear();
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(listener.named(QAccessible::Focus), QStringList{step.face});
        QAccessibleInterface* focused = face(step.die, step.face);
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->state().focused);
        EXPECT_EQ(board()->focusChild(), focused);
        int focusedFaces = 0;
        for (QAccessibleInterface* d : dice()) {
            for (int i = 0; i < d->childCount(); ++i) {
                focusedFaces += d->child(i)->state().focused ? 1 : 0;
            }
        }
        EXPECT_EQ(focusedFaces, 1);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(face("Weißer Würfel G1, oben 1", "Nord 4: Weiß G1 nach C1")->state().focused);
}

TEST_F(Accessibility, AnnouncesEachResultInTheWordsOfTheTree) {
    auto* announcement = form.findChild<QWidget*>("Announcement");
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(of("Announcement")->role(), QAccessible::Notification);
    ListeningClient listener;
    struct Step {
        const char* name;
        std::function<void()> act;
        QString said; // empty: nothing is announced
    };
    const Step steps[] = {
        {"a new game", [this] { newGame(3, 5); },
         "Neues Spiel. Schwarz am Zug. Weiß G1, oben 1; Schwarz A7, oben 1."},
        {"a move",
         [this] {
             form.session().play(Node{7, 1}, Face::South);
         },
         "Weiß am Zug. Schwarz A7 nach F7, oben 2."},
        {"a refusal",
         [this] {
             form.session().play(Node{7, 6}, Face::North);
         },
         ""},
        {"a new die",
         [this] {
             showPosition(NewDieThenExchange);
             dialogs.answers = {Answer::Yes};
             form.session().play(Node{2, 7}, Face::East);
         },
         "Schwarz am Zug. Neuer weißer Würfel A1. Weiß G2 nach G1, oben 1."},
        {"an exchange", [this] { form.session().play(at("C1"), Face::East); },
         "Weiß am Zug. Jetzt weiß: D4. Schwarz C1 nach C3, oben 5."},
        {"a new die where the moved one stood",
         [this] {
             showPosition(position({{"A1", "W1532"}, {"G7", "B4512"}}), Side::Black);
             dialogs.answers = {Answer::Yes}; // the only free corner: G7
             form.session().play(at("G7"), Face::West);
         },
         "Weiß am Zug. Neuer schwarzer Würfel G7. Schwarz G7 nach G1, oben 1."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        listener.events.clear();
        const QString before = announced();
        step.act();
        if (step.said.isEmpty()) {
            EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 0);
            EXPECT_EQ(announced(), before);
        } else {
            EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 1);
            EXPECT_EQ(announced(), step.said);
        }
    }
}

// A box takes the keyboard away; the offscreen platform gives it back only
// when the test says so. A move that asks where its new die goes plays with
// the box taking the focus, as a real one does.
class Announcements : public Accessibility {
protected:
    void SetUp() override {
        Accessibility::SetUp();
        activate();
        announcement = form.findChild<QWidget*>("Announcement");
        ASSERT_NE(announcement, nullptr);
    }

    // White's G2 onto G1, Ja: a new die on A1; the box keeps the focus.
    void moveWithABox() {
        showPosition(NewDieThenExchange);
        dialogs.answers = {Answer::Yes};
        dialogs.during = [] { QApplication::focusWidget()->clearFocus(); };
        form.session().play(at("G2"), Face::East);
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
    }

    QWidget* announcement = nullptr;
    const QString afterTheBox = "Schwarz am Zug. Neuer weißer Würfel A1. Weiß G2 nach G1, oben 1.";
    const QString afterThePress = "Weiß am Zug. Jetzt weiß: D4. Schwarz C1 nach C3, oben 5.";
};

TEST_F(Announcements, WaitForTheFocusToComeBackToThisWindow) {
    const QString before = announced();
    moveWithABox();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced(), before) << "said while the focus is away";

    // Another window of the program takes the keyboard first.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced(), before) << "said while another window has the focus";

    QApplication::setActiveWindow(&form);
    control("New")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced(), afterTheBox);
}

// A player hears what happened first, then the face the keyboard is on: the
// face carries the result, in place of a notification, also after a box,
// once the focus is back.
TEST_F(Announcements, TheResultComesBeforeTheFaceTheKeyboardLandsOn) {
    showPosition(NewDieThenExchange);
    QTest::keyClick(control("New"), Qt::Key_F6); // white's D2
    QTest::keyClick(client(), Qt::Key_End);
    QTest::keyClick(client(), Qt::Key_Left); // G2, north, passing no black die
    QTest::keyClick(client(), Qt::Key_Down); // east 6: onto G1, a new die
    QCoreApplication::processEvents();
    {
        ListeningClient listener;
        // A box of its own, as the question of the new die's corner is: on
        // a desktop it takes the keyboard while it is open, and the main
        // window keeps the board as the widget it gives the keyboard back to.
        dialogs.answers = {Answer::Yes};
        bool toldDuringTheBox = true;
        dialogs.during = [&] {
            QMessageBox box;
            QTimer::singleShot(0, &box, [&] {
                toldDuringTheBox = !listener.named(QAccessible::Focus).isEmpty();
                box.accept();
            });
            box.exec();
        };
        QTest::keyClick(client(), Qt::Key_Space);
        EXPECT_FALSE(toldDuringTheBox) << "the old face, or the new one before its result";
        ASSERT_EQ(form.focusWidget(), client());
        QApplication::setActiveWindow(&form); // back from the box
        QCoreApplication::processEvents();
        ASSERT_TRUE(client()->hasFocus());
        const QStringList told = listener.named(QAccessible::Focus);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.first(), afterTheBox + " Ost 2: Schwarz C1 nach C3");
        EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 0) << "said twice";
    }
    {
        ListeningClient listener;
        QTest::keyClick(client(), Qt::Key_Space); // black's C1 to C3
        QCoreApplication::processEvents();
        EXPECT_EQ(listener.named(QAccessible::Focus),
                  QStringList{afterThePress + " Ost 4: Weiß G1 nach G5"});
        EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 0) << "said twice";
        // The next key takes it off: the face reads as itself from then on.
        QTest::keyClick(client(), Qt::Key_Down);
        QTest::keyClick(client(), Qt::Key_Up);
        EXPECT_EQ(board()->focusChild()->text(QAccessible::Name), "Ost 4: Weiß G1 nach G5");
    }
}

// Where the keyboard is not on the board, no face is read after a move: a
// notification says the result, also when the keyboard was on the board
// before and left it.
TEST_F(Announcements, AMoveWithTheKeyboardOffTheBoardIsSaidByANotification) {
    newGame(3, 5); // black begins
    QTest::keyClick(control("New"), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), control("New"));
    ListeningClient listener;
    doubleClick({665, 78}); // black's south face
    EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 1);
    EXPECT_EQ(announced(), "Weiß am Zug. Schwarz A7 nach F7, oben 2.");
    EXPECT_TRUE(listener.named(QAccessible::Focus).isEmpty());
}

TEST_F(Announcements, TheNewestResultWins) {
    ListeningClient listener;
    moveWithABox();
    // Pressed by a screen reader while the window is not yet active again:
    // no box, so said at once.
    play("Schwarzer Würfel C1, oben 6", "Ost 2: Schwarz C1 nach C3");
    EXPECT_EQ(announced(), afterThePress);
    QApplication::setActiveWindow(&form);
    control("New")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced(), afterThePress) << "the older result said last";
    EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 1);
}

TEST_F(Announcements, APressWhileTheWindowHasNoFocusIsSaidAtOnce) {
    showPosition(NewDieThenExchange, Side::Black);
    QApplication::focusWidget()->clearFocus();
    play("Schwarzer Würfel C1, oben 6", "Ost 2: Schwarz C1 nach C3");
    EXPECT_EQ(announced(), afterThePress);
}

// Orca speaks a notification's name and its labels, but shows on a braille
// display only the labels whose text is not already in its name and that
// label nothing else.
TEST_F(Announcements, HoldTheirTextInALabelSoThatABrailleDisplayShowsIt) {
    newGame(3, 5);
    QAccessibleInterface* notification = of("Announcement");
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), "");
    EXPECT_FALSE(notification->state().invisible);
    ASSERT_EQ(notification->childCount(), 1);
    QAccessibleInterface* label = notification->child(0);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name),
              "Neues Spiel. Schwarz am Zug. Weiß G1, oben 1; Schwarz A7, oben 1.");
    EXPECT_FALSE(label->state().invisible) << "a display shows only what is on screen";
    EXPECT_TRUE(label->relations().isEmpty());
}

// The visible tool tip's text, or nothing when none shows.
// The note shown for the eye, while it is shown.
QString shownNote(const QWidget& form) {
    const auto* note = form.findChild<QLabel*>(QStringLiteral("Note"));
    return note && note->isVisible() ? note->text() : QString();
}

// The face the keyboard lands on carries the result only until the next
// key: L on the board says it again, also after S has said how the game
// stands, and shows it beside the face as S does.
TEST_F(Announcements, LOnTheBoardSaysTheLastResultAgain) {
    ListeningClient listener;
    auto sayAgain = [&] {
        listener.events.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
        return listener.count(announcement, QAccessible::ObjectShow);
    };
    QTest::keyClick(control("New"), Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), client());
    EXPECT_EQ(sayAgain(), 1);
    EXPECT_EQ(announced(), "Noch kein Spiel. „Neues Spiel“ beginnt eines.")
        << "before the first game, what there is to know";

    showPosition(NewDieThenExchange, Side::Black); // the keyboard on black's C1, north
    QTest::keyClick(client(), Qt::Key_Down);       // east: onto C3, an exchange
    QTest::keyClick(client(), Qt::Key_Space);
    const GameState after = state();
    const std::optional<FocusedFace> face = static_cast<BoardSurface*>(client())->focusedFace();
    EXPECT_EQ(sayAgain(), 1);
    EXPECT_EQ(announced(), afterThePress);
    EXPECT_EQ(shownNote(form), afterThePress);

    // Neither the state nor a refusal takes the result's place.
    QTest::keyClick(client(), Qt::Key_S);
    ASSERT_EQ(announced(), "Weiß am Zug. Würfel: Weiß 4, Schwarz 1.");
    dialogs.shown.clear();
    QTest::keyClick(client(), Qt::Key_Right);
    QTest::keyClick(client(), Qt::Key_Space);
    ASSERT_EQ(dialogs.shown.size(), 1U) << "a refusal";
    EXPECT_EQ(sayAgain(), 1);
    EXPECT_EQ(announced(), afterThePress);
    EXPECT_EQ(state(), after);
    EXPECT_NE(static_cast<BoardSurface*>(client())->focusedFace(), face) << "Right still moved";
}

// S on the board says how the game stands, at any time, and shows it
// beside the face until the next key; the board's description reads the
// same words.
TEST_F(Announcements, TheStateIsOneKeyAway) {
    struct Step {
        const char* name;
        std::function<void()> act;
        QString state;
    };
    const Step steps[] = {
        {"before the first game", [] {}, "Noch kein Spiel. „Neues Spiel“ beginnt eines."},
        {"a new game", [this] { newGame(3, 5); }, "Schwarz am Zug. Würfel: Weiß 1, Schwarz 1."},
        {"white's seventh die, and the win box closed",
         [this] {
             showPosition(rows({"..... W1453 W1453 W1453 ..... ..... B1245",
                                "W1453 W1453 ..... ..... ..... ..... .....",
                                "..... ..... ..... ..... ..... ..... .....",
                                "..... ..... ..... ..... ..... ..... .....",
                                "..... ..... ..... ..... ..... ..... .....",
                                "..... ..... ..... ..... ..... ..... .....",
                                "..... W4265 ..... ..... ..... ..... ....."}));
             dialogs.answers = {Answer::Yes}; // the new die on A1
             form.session().play(at("G2"), Face::East);
             ASSERT_NE(std::find(dialogs.shown.begin(), dialogs.shown.end(), plain(WhiteWins)),
                       dialogs.shown.end());
         },
         "Weiß hat gewonnen. Schwarz am Zug. Würfel: Weiß 7, Schwarz 1."},
        {"play going on", [this] { form.session().play(at("A7"), Face::South); },
         "Weiß hat gewonnen. Weiß am Zug. Würfel: Weiß 7, Schwarz 1."},
        {"a new game", [this] { newGame(5, 3); }, "Weiß am Zug. Würfel: Weiß 1, Schwarz 1."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        ASSERT_TRUE(client()->hasFocus());
        ListeningClient listener;
        QTest::keyClick(client(), Qt::Key_S);
        EXPECT_EQ(announced(), step.state);
        EXPECT_EQ(listener.count(announcement, QAccessible::ObjectShow), 1);
        EXPECT_EQ(board()->text(QAccessible::Description), step.state);
        EXPECT_EQ(shownNote(form), step.state);
        QTest::keyClick(client(), Qt::Key_Down);
        EXPECT_EQ(shownNote(form), "") << "gone with the next key";
        QTest::keyClick(client(), Qt::Key_Escape);
    }
}

// Black's only die moves to F7, where every target is white's (G7, F4 and
// D5), and changes sides; white moves, and black is to move without a die:
// stuck, for no rule passes the turn. The words say so.
TEST_F(Announcements, ASideToMoveWithoutADieIsToldItCannotMove) {
    showPosition(rows({"..... ..... ..... ..... ..... ..... B1245",
                       "..... ..... ..... ..... ..... ..... .....",
                       "..... ..... ..... ..... ..... ..... .....",
                       "..... ..... ..... ..... W1453 ..... .....",
                       "..... ..... ..... ..... ..... ..... .....",
                       "..... ..... ..... W1453 ..... ..... .....",
                       "..... ..... ..... ..... ..... ..... W1453"}),
                 Side::Black);
    form.session().play(at("A7"), Face::South);
    EXPECT_EQ(announced(), "Weiß am Zug. Jetzt weiß: F7. Schwarz A7 nach F7, oben 2.");
    form.session().play(at("G7"), Face::North);
    ASSERT_EQ(state().BlackCount, 0);
    ASSERT_EQ(state().SideToMove, Side::Black);
    EXPECT_EQ(announced(),
              "Schwarz am Zug, hat aber keinen Würfel mehr und kann nicht ziehen. Weiter geht es "
              "mit einem neuen Spiel. Weiß G7 nach C7, oben 3.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyClick(client(), Qt::Key_S);
    EXPECT_EQ(announced(),
              "Schwarz am Zug, hat aber keinen Würfel mehr und kann nicht ziehen. Weiter geht es "
              "mit einem neuen Spiel. Würfel: Weiß 4, Schwarz 0.");
}

// A face read, then a new game in the same pass of the event loop, with the
// same starting numbers: the position is equal, but the game is another.
TEST_F(Accessibility, APressNeverPlaysInAGameBegunAfterItsFaceWasRead) {
    newGame(3, 5);
    QAccessibleInterface* south = face("Schwarzer Würfel A7, oben 1", "Süd 5: Schwarz A7 nach F7");
    press(south);
    random.push({startingNumber(3), startingNumber(5)});
    control<QPushButton>("New")->click();
    const GameState fresh = state();
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), fresh);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Accessibility, SendsNothingWhileNoClientListensAndCatchesUpWhenOneDoes) {
    ASSERT_TRUE(dice().empty()) << "the tree is there, without dice yet";
    platformAccessibility()->setActive(false);
    std::vector<QAccessible::Event> events;
    static std::vector<QAccessible::Event>* recorded = nullptr;
    recorded = &events;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(
        [](QAccessibleEvent* event) { recorded->push_back(event->type()); });
    newGame(3, 5);
    QAccessible::installUpdateHandler(previous);
    EXPECT_TRUE(events.empty());

    platformAccessibility()->setActive(true);
    EXPECT_EQ(diceNames(),
              QStringList({"Schwarzer Würfel A7, oben 1", "Weißer Würfel G1, oben 1"}));
}

TEST_F(Accessibility, ShortGamePlayedByPressesBringsInANewDieAndExchanges) {
    showPosition(NewDieThenExchange);
    dialogs.answers = {Answer::Yes}; // the new die to the top left

    play("Weißer Würfel G2, oben 4", "Ost 6: Weiß G2 nach G1");
    play("Schwarzer Würfel C1, oben 6", "Ost 2: Schwarz C1 nach C3");
    // White now holds the blocked die, and it is white's turn.
    play("Weißer Würfel D4, oben 1", "Oben 1: Weiß D4, Zielfeld besetzt");

    EXPECT_EQ(dialogs.shown,
              (EventLog{asked(AskButtons::YesNoCancel, TwoCornersQuestion),
                        info("Schwarzer WürfelD 4 wird ausgetauscht."), info(TargetTaken)}));
    EXPECT_EQ(diceNames(), QStringList({"Weißer Würfel A1, oben 1", "Schwarzer Würfel C3, oben 5",
                                        "Weißer Würfel D2, oben 1", "Weißer Würfel D4, oben 1",
                                        "Weißer Würfel G1, oben 1", "Weißer Würfel G4, oben 1"}));
    EXPECT_EQ(board()->text(QAccessible::Description), "Weiß am Zug. Würfel: Weiß 5, Schwarz 1.");
    EXPECT_TRUE(state().isConsistent());
    EXPECT_EQ(state().SideToMove, Side::White);
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
}

} // namespace
} // namespace tarvok::test
