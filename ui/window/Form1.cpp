#include "window/Form1.h"

#include "board/Grid.h"
#include "rules/Form2.h"
#include "window/Announcer.h"
#include "window/BoardSurface.h"
#include "window/ButtonCaptions.h"
#include "window/ButtonKeys.h"
#include "window/Controls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <span>
#include <utility>

namespace tarvok {

namespace {

constexpr std::string_view NotImplemented =
    "Sorry, diese Funktionalität ist noch nicht implementiert.";
constexpr std::string_view ComputerMoveText =
    "Sorry, diese Funktionalität ist noch nicht implementiert.\r"
    "Manuelle Züge: Doppelklick auf die gewünschte Würfelseite.";
constexpr std::string_view OptionsText = "Hier kann man irgendwann mal die Regeln einstellen.";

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

// The board asks the session what its faces do, also as it loses the focus
// while the window closes; the session, a member, goes before the window's
// children would, so the board goes first.
Form1::~Form1() {
    delete m_surface;
}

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
    m_buttonKeys = new ButtonKeys(*m_surface, this);
    struct Button {
        const char* name;
        const char* caption;
        int top;
        void (Form1::*click)();
    };
    for (const Button& b : {Button{"New", "&Neues Spiel", 144, &Form1::New_Click},
                            Button{"Move", "Computer-&Zug", 200, &Form1::Move_Click},
                            Button{"Exit", "&Ende", 256, &Form1::Exit_Click}}) {
        auto* button = place(new QPushButton(QString::fromUtf8(b.caption), m_surface), b.name, 744,
                             b.top, 105, 41);
        m_buttonKeys->watch(button);
        connect(button, &QPushButton::clicked, this, b.click);
    }
    fitCaptions(m_surface);

    m_turnIndicator.emplace(m_surface);
    findChild<QPushButton*>(QStringLiteral("New"))->setFocus();
}

void Form1::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false); // a global menu would take it out of the window
    bar->setAccessibleName(QStringLiteral("Menüleiste"));
    const auto menu = [bar](const char* name, const char* caption, const char* spoken) {
        QMenu* made = bar->addMenu(QString::fromUtf8(caption));
        made->setObjectName(QString::fromLatin1(name));
        made->setAccessibleName(QString::fromUtf8(spoken));
        return made;
    };
    const auto entry = [this](QAction* action, const char* name, void (Form1::*command)()) {
        action->setObjectName(QString::fromLatin1(name));
        if (command) {
            connect(action, &QAction::triggered, this, command);
        }
    };
    QMenu* file = menu("File", "&Datei", "Datei");
    entry(file->addAction(QStringLiteral("&Neues Spiel")), "NewGame", &Form1::NewGame_Click);
    entry(file->addAction(QStringLiteral("Spiel &laden")), "Load", &Form1::Load_Click);
    entry(file->addAction(QStringLiteral("Spiel &speichern")), "Save", &Form1::Save_Click);
    entry(file->addAction(QStringLiteral("&Ende")), "End", &Form1::End_Click);
    // A menu-bar entry that is itself the command.
    entry(bar->addAction(QStringLiteral("&Optionen")), "Options", &Form1::Options_Click);
    QMenu* help = menu("Help", "&Hilfe", "Hilfe");
    entry(help->addAction(QStringLiteral("&Regeln")), "Rules", &Form1::Rules_Click);
    // Has no command: choosing it only closes the menu.
    entry(help->addAction(QStringLiteral("Über &Tarvok")), "About", nullptr);
}

void Form1::ShowSideToMove(Side side) {
    m_turnIndicator->show(side);
}

int Form1::penWidth() const {
    return m_surface->drawing().penWidth;
}

FaceHit Form1::FaceAtPoint(int x, int y) const {
    return m_surface->faceAt(QPoint(x, y));
}

// Commands. Each runs to its end before the next input is taken; the
// session drops what arrives meanwhile.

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
    // The square and its pips, handed over together: drawn in this order.
    const FaceBoxes face = faceBoxes(Nr, QPoint(CX, CY), drawing.penWidth,
                                     m_surface->theme().faceOutline, drawing.fill, drawing.fore);
    const std::span<const BoardPicture::Box> boxes = face.all();
    if (m_gathered) {
        m_gathered->insert(m_gathered->end(), boxes.begin(), boxes.end());
    } else {
        m_surface->drawBoxes(boxes);
    }
}

} // namespace tarvok

#include "moc_Form1.cpp"
