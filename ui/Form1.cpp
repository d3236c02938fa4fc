#include "ui/Form1.h"

#include "ui/Accessibility.h"
#include "ui/Announcement.h"
#include "ui/BoardGeometry.h"
#include "ui/BoardSurface.h"
#include "ui/BoardWords.h"
#include "ui/ClassicFont.h"
#include "ui/Form2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace tarvok {

namespace {

constexpr std::string_view NotImplemented =
    "Sorry, diese Funktionalität ist noch nicht implementiert.";
constexpr std::string_view ComputerMoveText =
    "Sorry, diese Funktionalität ist noch nicht implementiert.\r"
    "Manuelle Züge: Doppelklick auf die gewünschte Würfelseite.";
constexpr std::string_view OptionsText = "Hier kann man irgendwann mal die Regeln einstellen.";

template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

Form1::Form1(Dialogs& dialogs, RandomSource random, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs),
      m_game(*this, dialogs,
             random ? std::move(random) : RandomSource([this] { return nextRandom(); })),
      m_penWidth(geometry::InitialPenWidth) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvok"));
    installAccessibility(); // before the board and the announcement are made
    createControls();
    createMenus();
    placeClientArea();
    Form_Load();
}

void Form1::placeClientArea() {
    // The menu bar's height comes from the style and font in use, and its
    // size hint can be a pixel short of it (the windows style's is): let the
    // layout settle at the client area's width, then measure.
    ensurePolished();
    resize(geometry::ClientWidth, geometry::ClientHeight);
    layout()->invalidate();
    layout()->activate();
    const int menuHeight = centralWidget()->y();

    // The client area's top left corner at (76, 120) on the screen. The
    // window's geometry excludes the frame but includes the menu bar.
    setGeometry(QRect(QPoint(76, 120 - menuHeight),
                      QSize(geometry::ClientWidth, geometry::ClientHeight + menuHeight)));
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    m_engine.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Form1::nextRandom() {
    // libstdc++'s generate_canonical can round up to exactly 1.
    const double r = std::generate_canonical<double, 64>(m_engine);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

void Form1::createControls() {
    // No layout: nothing moves when the window is resized.
    m_surface = new BoardSurface;
    m_surface->setAccessibleName(QStringLiteral("Spielbrett"));
    m_surface->setPlay(this);
    m_announcer = new Announcement(this);
    setCentralWidget(m_surface);
    connect(m_surface, &BoardSurface::doubleClicked, this, &Form1::Form1_DblClick);
    connect(m_surface, &BoardSurface::pointerMoved, this, qOverload<QPoint>(&Form1::updateCursor));
    connect(m_surface, &BoardSurface::stateAsked, this, &Form1::tellState);
    connect(m_surface, &BoardSurface::resultAsked, this, &Form1::tellResultAgain);

    // Created in tab order: New, Move, Exit, Option1, Option2, Frame1, Label1,
    // Label2. (setTabOrder ignores widgets that take no focus.)
    m_new =
        place(new QPushButton(QStringLiteral("&Neues Spiel"), m_surface), "New", 744, 144, 105, 41);
    m_move = place(new QPushButton(QStringLiteral("Computer-&Zug"), m_surface), "Move", 744, 200,
                   105, 41);
    m_exit = place(new QPushButton(QStringLiteral("&Ende"), m_surface), "Exit", 744, 256, 105, 41);
    for (QPushButton* button : {m_new, m_move, m_exit}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this); // Enter presses it, F6 goes to the board
    }
    connect(m_new, &QPushButton::clicked, this, &Form1::New_Click);
    connect(m_move, &QPushButton::clicked, this, &Form1::Move_Click);
    connect(m_exit, &QPushButton::clicked, this, &Form1::Exit_Click);

    // The turn indicator: only the program sets it, and both are off until
    // the first game.
    m_option1 = place(new QRadioButton(m_surface), "Option1", 760, 64, 17, 33);
    m_option2 = place(new QRadioButton(m_surface), "Option2", 760, 88, 17, 33);

    m_frame1 =
        place(new QGroupBox(QStringLiteral("Am Zug"), m_surface), "Frame1", 744, 48, 105, 81);
    // Double-clicks on the frame and its labels are theirs, not the board's.
    m_frame1->setAttribute(Qt::WA_NoMousePropagation);

    const QFont labelFont = classicFont();
    // Inside the frame, at 784, 72 and 784, 96 of the client area.
    m_label1 = place(new QLabel(QStringLiteral("Weiß"), m_frame1), "Label1", 40, 24, 49, 17);
    m_label2 = place(new QLabel(QStringLiteral("Schwarz"), m_frame1), "Label2", 40, 48, 57, 17);
    m_label1->setFont(labelFont);
    m_label2->setFont(labelFont);

    // Without text of their own; read as the labels beside them say.
    m_option1->setAccessibleName(sideToMoveWords(White));
    m_option2->setAccessibleName(sideToMoveWords(Black));
    // A group that is not exclusive lets both be off, and takes the place of
    // auto-exclusivity, which would not: turning that off instead would make
    // a screen reader read them as check boxes.
    auto* indicator = new QButtonGroup(this);
    indicator->setExclusive(false);
    for (QRadioButton* option : {m_option1, m_option2}) {
        indicator->addButton(option);
        option->setEnabled(false);
        option->setAttribute(Qt::WA_NoMousePropagation);
        option->raise(); // over the frame
    }
    // The controls would otherwise show the board's cursor, a pointing hand
    // when the pointer jumped onto one straight from a face that plays.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_new, m_move, m_exit, m_option1, m_option2, m_frame1}) {
        control->setCursor(Qt::ArrowCursor);
    }
    m_new->setFocus();
}

void Form1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false); // a global menu would take it out of the window
    bar->setAccessibleName(QStringLiteral("Menüleiste"));

    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("File"));
    file->setAccessibleName(QStringLiteral("Datei"));
    QAction* newGame = file->addAction(QStringLiteral("&Neues Spiel"));
    newGame->setObjectName(QStringLiteral("NewGame"));
    QAction* load = file->addAction(QStringLiteral("Spiel &laden"));
    load->setObjectName(QStringLiteral("Load"));
    QAction* save = file->addAction(QStringLiteral("Spiel &speichern"));
    save->setObjectName(QStringLiteral("Save"));
    QAction* end = file->addAction(QStringLiteral("&Ende"));
    end->setObjectName(QStringLiteral("End"));

    // A menu-bar entry that is itself the command.
    QAction* options = bar->addAction(QStringLiteral("&Optionen"));
    options->setObjectName(QStringLiteral("Options"));

    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    help->setObjectName(QStringLiteral("Help"));
    help->setAccessibleName(QStringLiteral("Hilfe"));
    QAction* rules = help->addAction(QStringLiteral("&Regeln"));
    rules->setObjectName(QStringLiteral("Rules"));
    // Has no command: choosing it only closes the menu.
    QAction* about = help->addAction(QStringLiteral("Über &Tarvok"));
    about->setObjectName(QStringLiteral("About"));

    connect(newGame, &QAction::triggered, this, &Form1::NewGame_Click);
    connect(load, &QAction::triggered, this, &Form1::Load_Click);
    connect(save, &QAction::triggered, this, &Form1::Save_Click);
    connect(end, &QAction::triggered, this, &Form1::End_Click);
    connect(options, &QAction::triggered, this, &Form1::Options_Click);
    connect(rules, &QAction::triggered, this, &Form1::Rules_Click);
}

void Form1::ShowSideToMove(std::int16_t side) {
    m_option1->setChecked(side == White);
    m_option2->setChecked(side == Black);
}

FaceHit Form1::FaceAtPoint(int x, int y) const {
    return faceHitAt(x, y, m_penWidth);
}

bool Form1::facePlaysAt(QPoint pos) const {
    const FaceHit hit = FaceAtPoint(pos.x(), pos.y());
    return hit.face && m_game.whatFaceDoes(hit.node, *hit.face).result == PlayResult::Moves;
}

void Form1::updateCursor(QPoint pos) {
    const bool plays = !m_handling && m_surface->rect().contains(pos) && facePlaysAt(pos);
    const Qt::CursorShape shape = plays ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Pointer moves come often; only a change of shape reaches the platform.
    if (m_surface->cursor().shape() != shape) {
        m_surface->setCursor(shape);
    }
}

void Form1::updateCursor() {
    updateCursor(m_surface->mapFromGlobal(QCursor::pos()));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Enter presses the focused button as Space does, as on the desktops the
    // game is at home on. autoDefault would do the same, but some styles then
    // frame the buttons differently, and holding Enter would repeat.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        // The desktop's key for the next pane; Shift+F6 for the previous
        // one, and the board is the only other.
        if (button && key->key() == Qt::Key_F6) {
            m_surface->enterFrom(button);
            return true;
        }
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (!key->isAutoRepeat()) {
                button->click();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Commands. Each runs to its end before the next input is taken: modal boxes
// hold most input back, and m_handling drops what still gets through (a
// click queued before a box opened, say).

void Form1::New_Click() {
    exclusively([this] { newGame(); });
}

void Form1::NewGame_Click() {
    exclusively([this] { newGame(); });
}

void Form1::newGame() {
    m_game.ThrowDice();
    m_winners.clear();
    RedrawBoard();
}

void Form1::tellState() {
    tell(describeState(m_game, m_winners));
}

void Form1::tellResultAgain() {
    // Before the first game there is none: then what there is to know.
    tell(m_lastResult.isEmpty() ? describeState(m_game, m_winners) : m_lastResult);
}

void Form1::tell(const QString& text) {
    m_announcer->say(text);
    m_surface->showNote(text);
}

void Form1::Move_Click() {
    exclusively([this] { m_dialogs.ShowMessage(ComputerMoveText, MessageStyle::Plain); });
}

void Form1::Load_Click() {
    exclusively([this] { m_dialogs.ShowMessage(NotImplemented, MessageStyle::Plain); });
}

void Form1::Save_Click() {
    exclusively([this] { m_dialogs.ShowMessage(NotImplemented, MessageStyle::Plain); });
}

void Form1::Options_Click() {
    exclusively([this] { m_dialogs.ShowMessage(OptionsText, MessageStyle::Plain); });
}

void Form1::Rules_Click() {
    exclusively([this] {
        {
            Form2 form(this);
            form.exec();
        }
        RedrawBoard();
    });
}

void Form1::Exit_Click() {
    endProgram();
}

void Form1::End_Click() {
    endProgram();
}

void Form1::endProgram() {
    if (m_handling) {
        return;
    }
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (m_handling) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void Form1::Form1_DblClick(QPoint pos) {
    const FaceHit hit = FaceAtPoint(pos.x(), pos.y());
    play(hit.node, hit.face);
}

void Form1::playFace(Node node, Face face) {
    play(node, face);
}

void Form1::play(Node node, std::optional<Face> face) {
    exclusively([this, node, face] {
        // A point in a margin names no node; the rules drop it silently.
        m_game.MakeMove(node.column, node.row, face);
        RedrawBoard();
    });
}

void Form1::exclusively(const std::function<void()>& command) {
    if (m_handling) {
        return;
    }
    const bool focusedBefore = QApplication::focusWidget() != nullptr;
    const std::uint64_t changes = m_game.changeCount();
    {
        const QScopedValueRollback<bool> busy(m_handling, true);
        updateCursor();
        command();
    }
    if (m_game.changeCount() != changes) {
        // A box took the focus with it; it comes back once the window is
        // active again.
        followGame(focusedBefore && !QApplication::focusWidget());
    }
    // The dice may have moved under a pointer that has not.
    updateCursor();
}

// Once per command, however often it redrew on its way: a screen reader
// hears what happened, and then the board, its tree and its keyboard follow
// the game, so that the face the keyboard lands on is read after the result.
// Both read the game's record of what it did. Where the keyboard lands on a
// face, that face carries the result until the next key: a notification
// would be read first too, but a braille display drops it as soon as the
// face is shown, a moment later.
void Form1::followGame(bool focusAway) {
    const MoveRecord* move = m_game.lastMove();
    if (move) {
        for (const std::int16_t side : move->winners) {
            if (std::find(m_winners.begin(), m_winners.end(), side) == m_winners.end()) {
                m_winners.push_back(side);
            }
        }
    }
    m_lastResult = move ? describeMove(*move, m_game) : describeNewGame(m_game);
    if (m_surface->keyboardLandsOnFace()) {
        m_surface->tellGameChanged(move, m_lastResult);
        return;
    }
    if (focusAway) {
        m_announcer->sayWhenFocusIsBack(m_lastResult);
    } else {
        m_announcer->say(m_lastResult);
    }
    m_surface->tellGameChanged(move);
}

// Drawing. The faces are drawn without handing control to the event loop in
// between: a click waiting there would otherwise run in the middle of the
// command that is drawing. RedrawBoard hands all its faces to the surface at
// its end, and the surface repaints the area of the old and the new dice
// together once control is back in the event loop.

void Form1::RedrawBoard() {
    m_surface->clearLayer();
    m_gathered.emplace();
    m_game.forEachDie(
        [this](std::int16_t side, const Die& die) { DrawDie(die, side == White ? "W" : "B"); });
    const std::vector<BoardPicture::Box> boxes = std::move(*m_gathered);
    m_gathered.reset();
    m_surface->drawBoxes(boxes);
}

void Form1::DrawDie(const Die& die, std::string_view side) {
    m_penWidth = geometry::DiePenWidth;
    if (side == "B") {
        m_fillColor = toQColor(geometry::BlackRgb);
        m_foreColor = toQColor(geometry::LightGreyRgb);
    } else {
        m_fillColor = toQColor(geometry::LightGreyRgb);
        m_foreColor = toQColor(geometry::BlackRgb);
    }
    for (const Face face : geometry::CrossFaces) {
        const geometry::FaceSquare square = geometry::faceSquare(die.Pos, face, m_penWidth);
        DisplayNumber(die.Faces[face], static_cast<std::int16_t>(square.left),
                      static_cast<std::int16_t>(square.top));
    }
}

void Form1::DisplayNumber(std::int16_t Nr, std::int16_t CX, std::int16_t CY) {
    const int w = m_penWidth;
    const geometry::FaceSquare square{CX, CY, geometry::faceSpan(w)};
    // The square and its pips, handed over together: drawn in this order.
    std::array<BoardPicture::Box, 7> boxes;
    std::size_t count = 0;
    boxes[count++] = {toQRect(square), w, toQColor(geometry::BlackRgb), m_fillColor};
    if (Nr >= 1 && Nr <= 6) {
        const geometry::PipList& pips = geometry::PipTable[Nr];
        for (int i = 0; i < pips.count; ++i) {
            const QPoint corner(CX + pips.pips[i].across * w, CY + pips.pips[i].down * w);
            boxes[count++] =
                BoardPicture::box(corner, corner + QPoint(w, w), w, m_foreColor, m_fillColor);
        }
    }
    const std::span face(boxes.data(), count);
    if (m_gathered) {
        m_gathered->insert(m_gathered->end(), face.begin(), face.end());
    } else {
        m_surface->drawBoxes(face);
    }
}

} // namespace tarvok

#include "moc_Form1.cpp"
