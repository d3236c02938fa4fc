#include "window/Form1.h"

#include "board/Grid.h"
#include "rules/ClassicFont.h"
#include "rules/Form2.h"
#include "window/Announcer.h"
#include "window/BoardSurface.h"
#include "window/ButtonKeys.h"
#include "words/BoardWords.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>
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
    : QMainWindow(parent), m_dialogs(dialogs), m_session(dialogs, std::move(random)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvok"));
    connect(&m_session, &GameSession::redrawDue, this, &Form1::RedrawBoard);
    connect(&m_session, &GameSession::sideToMoveChanged, this, &Form1::ShowSideToMove);
    createControls();
    createMenus();
    placeClientArea();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::placeClientArea() {
    // The menu bar's height comes from the style and font in use, and its
    // size hint can be a pixel short of it (the windows style's is): let the
    // layout settle at the client area's width, then measure.
    ensurePolished();
    resize(grid::ClientWidth, grid::ClientHeight);
    layout()->invalidate();
    layout()->activate();
    const int menuHeight = centralWidget()->y();

    // The client area's top left corner at (76, 120) on the screen. The
    // window's geometry excludes the frame but includes the menu bar.
    setGeometry(QRect(QPoint(76, 120 - menuHeight),
                      QSize(grid::ClientWidth, grid::ClientHeight + menuHeight)));
}

void Form1::Form_Load() {
    m_session.seedFromClock();
}

void Form1::createControls() {
    // No layout: nothing moves when the window is resized.
    m_surface = new BoardSurface(m_session);
    setCentralWidget(m_surface);
    // Whatever chooses a face, the session plays it.
    connect(m_surface, &BoardSurface::faceChosen, &m_session,
            [this](FaceHit hit) { m_session.play(hit.node, hit.face); });
    // Right after the board, which follows the game in its constructor, and
    // before anything can ask for the board's accessible tree: a change of
    // the game is said first, then the board's keyboard goes on to a face,
    // and then the tree tells of that face.
    m_announcer = new Announcer(m_session, *m_surface, *this);
    m_surface->setAccessibleName(QStringLiteral("Spielbrett"));

    // Created in tab order: New, Move, Exit, Option1, Option2, Frame1, Label1,
    // Label2. (setTabOrder ignores widgets that take no focus.)
    auto* newButton =
        place(new QPushButton(QStringLiteral("&Neues Spiel"), m_surface), "New", 744, 144, 105, 41);
    auto* move = place(new QPushButton(QStringLiteral("Computer-&Zug"), m_surface), "Move", 744,
                       200, 105, 41);
    auto* exit =
        place(new QPushButton(QStringLiteral("&Ende"), m_surface), "Exit", 744, 256, 105, 41);
    m_buttonKeys = new ButtonKeys(*m_surface, this);
    for (QPushButton* button : {newButton, move, exit}) {
        m_buttonKeys->watch(button);
    }
    connect(newButton, &QPushButton::clicked, this, &Form1::New_Click);
    connect(move, &QPushButton::clicked, this, &Form1::Move_Click);
    connect(exit, &QPushButton::clicked, this, &Form1::Exit_Click);

    // The turn indicator: only the program sets it, and both are off until
    // the first game.
    m_option1 = place(new QRadioButton(m_surface), "Option1", 760, 64, 17, 33);
    m_option2 = place(new QRadioButton(m_surface), "Option2", 760, 88, 17, 33);

    auto* frame1 =
        place(new QGroupBox(QStringLiteral("Am Zug"), m_surface), "Frame1", 744, 48, 105, 81);
    // Double-clicks on the frame and its labels are theirs, not the board's.
    frame1->setAttribute(Qt::WA_NoMousePropagation);

    // Inside the frame, at 784, 72 and 784, 96 of the client area.
    for (QLabel* label :
         {place(new QLabel(QStringLiteral("Weiß"), frame1), "Label1", 40, 24, 49, 17),
          place(new QLabel(QStringLiteral("Schwarz"), frame1), "Label2", 40, 48, 57, 17)}) {
        label->setFont(classicFont());
    }

    // Without text of their own; read as the labels beside them say.
    m_option1->setAccessibleName(sideToMoveWords(Side::White));
    m_option2->setAccessibleName(sideToMoveWords(Side::Black));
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
         std::initializer_list<QWidget*>{newButton, move, exit, m_option1, m_option2, frame1}) {
        control->setCursor(Qt::ArrowCursor);
    }
    newButton->setFocus();
}

void Form1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false); // a global menu would take it out of the window
    bar->setAccessibleName(QStringLiteral("Menüleiste"));

    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("File"));
    file->setAccessibleName(QStringLiteral("Datei"));
    QMenu* help = nullptr;
    struct Entry {
        QMenu** menu;
        const char* name;
        const char* caption;
        void (Form1::*command)();
    };
    const Entry entries[] = {
        {&file, "NewGame", "&Neues Spiel", &Form1::NewGame_Click},
        {&file, "Load", "Spiel &laden", &Form1::Load_Click},
        {&file, "Save", "Spiel &speichern", &Form1::Save_Click},
        {&file, "End", "&Ende", &Form1::End_Click},
        // A menu-bar entry that is itself the command.
        {nullptr, "Options", "&Optionen", &Form1::Options_Click},
        {&help, "Rules", "&Regeln", &Form1::Rules_Click},
        // Has no command: choosing it only closes the menu.
        {&help, "About", "Über &Tarvok", nullptr},
    };
    for (const Entry& entry : entries) {
        if (entry.menu == &help && !help) {
            help = bar->addMenu(QStringLiteral("&Hilfe"));
            help->setObjectName(QStringLiteral("Help"));
            help->setAccessibleName(QStringLiteral("Hilfe"));
        }
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* action = entry.menu ? (*entry.menu)->addAction(caption) : bar->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.command) {
            connect(action, &QAction::triggered, this, entry.command);
        }
    }
}

void Form1::ShowSideToMove(Side side) {
    m_option1->setChecked(side == Side::White);
    m_option2->setChecked(side == Side::Black);
}

int Form1::penWidth() const {
    return m_surface->drawing().penWidth;
}

FaceHit Form1::FaceAtPoint(int x, int y) const {
    return m_surface->faceAt(QPoint(x, y));
}

// Commands. Each runs to its end before the next input is taken; the
// session drops what arrives meanwhile.

void Form1::New_Click() {
    m_session.newGame();
}

void Form1::NewGame_Click() {
    m_session.newGame();
}

void Form1::Move_Click() {
    showPlaceholder(ComputerMoveText);
}

void Form1::Load_Click() {
    showPlaceholder(NotImplemented);
}

void Form1::Save_Click() {
    showPlaceholder(NotImplemented);
}

void Form1::Options_Click() {
    showPlaceholder(OptionsText);
}

void Form1::showPlaceholder(std::string_view text) {
    m_session.run([this, text] { m_dialogs.ShowMessage(text, MessageStyle::Plain); });
}

void Form1::Rules_Click() {
    m_session.run([this] {
        {
            Form2 form(this);
            form.exec();
        }
        m_session.RedrawBoard();
    });
}

void Form1::Exit_Click() {
    endProgram();
}

void Form1::End_Click() {
    endProgram();
}

void Form1::endProgram() {
    if (!m_session.isBusy()) {
        close();
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    if (m_session.isBusy()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

// Drawing. The faces are drawn without handing control to the event loop in
// between: a click waiting there would otherwise run in the middle of the
// command that is drawing. RedrawBoard hands all its faces to the surface at
// its end, and the surface repaints the area of the old and the new dice
// together once control is back in the event loop.

void Form1::RedrawBoard() {
    m_surface->clearLayer();
    m_gathered.emplace();
    m_session.position().forEachDie(
        [this](Side side, const Die& die) { DrawDie(die, side == Side::White ? "W" : "B"); });
    const std::vector<BoardPicture::Box> boxes = std::move(*m_gathered);
    m_gathered.reset();
    m_surface->drawBoxes(boxes);
}

void Form1::DrawDie(const Die& die, std::string_view side) {
    BoardSurface::DrawingSettings& drawing = m_surface->drawing();
    const Theme& theme = m_surface->theme();
    drawing.penWidth = grid::DiePenWidth;
    const Side colour = side == "B" ? Side::Black : Side::White;
    drawing.fill = theme.dieFill(colour);
    drawing.fore = theme.diePips(colour);
    for (const Face face : StorageOrder) {
        const grid::FaceSquare square = grid::faceSquare(die.Pos, face, drawing.penWidth);
        DisplayNumber(die.Faces[face], static_cast<std::int16_t>(square.left),
                      static_cast<std::int16_t>(square.top));
    }
}

void Form1::DisplayNumber(std::int16_t Nr, std::int16_t CX, std::int16_t CY) {
    const BoardSurface::DrawingSettings& drawing = m_surface->drawing();
    const int w = drawing.penWidth;
    // The square and its pips, handed over together: drawn in this order.
    std::array<BoardPicture::Box, 7> boxes;
    std::size_t count = 0;
    boxes[count++] = {toQRect(grid::FaceSquare::at(CX, CY, w)), w, m_surface->theme().faceOutline,
                      drawing.fill};
    if (Nr >= 1 && Nr <= 6) {
        const grid::PipList& pips = grid::PipTable[Nr];
        for (int i = 0; i < pips.count; ++i) {
            const QPoint corner(CX + pips.pips[i].across * w, CY + pips.pips[i].down * w);
            boxes[count++] =
                BoardPicture::box(corner, corner + QPoint(w, w), w, drawing.fore, drawing.fill);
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
