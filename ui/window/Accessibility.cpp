#include "window/Accessibility.h"

#include "board/BoardFocus.h"
#include "board/Grid.h"
#include "paint/BoardPicture.h"
#include "window/Announcer.h"
#include "window/BoardSurface.h"
#include "window/GameSession.h"
#include "words/BoardWords.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <utility>
#include <vector>

namespace tarvok {

namespace {

// The square in which the face is drawn, edges included: the points at
// which a double-click finds it.
QRect faceSquare(Node node, Face face) {
    return toQRect(grid::faceSquare(node, face, grid::DiePenWidth));
}

QRect onScreen(const QWidget* board, const QRect& rect) {
    return board ? QRect(board->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
}

// A die or a face: an object of its own, with no widget behind it, that
// shows the position its tree was built from.
class DiceTreeNode : public QAccessibleInterface {
public:
    DiceTreeNode(QAccessibleInterface* parent, BoardSurface* board)
        : m_parent(parent), m_board(board) {}

    bool isValid() const override { return !m_board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return m_board ? m_parent : nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override { return {}; }

    // Once the board has built a newer tree, this one shows nothing and
    // plays nothing.
    void retire() { m_board = nullptr; }

protected:
    QAccessibleInterface* m_parent;
    QPointer<BoardSurface> m_board;
};

class FaceAccessible : public DiceTreeNode, public QAccessibleActionInterface {
public:
    // changes: the game's count of changes when position was read.
    FaceAccessible(QAccessibleInterface* die, BoardSurface* board, const GameState& position,
                   std::uint64_t changes, const Die& d, Face face)
        : DiceTreeNode(die, board), m_changes(changes), m_node(d.Pos), m_face(face),
          m_name(faceName(position, d, face)) {}

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QRect rect() const override { return onScreen(m_board, faceSquare(m_node, m_face)); }
    // The keyboard reaches every face once the board has the focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = isFocused();
        return state;
    }
    Face face() const { return m_face; }
    bool isFocused() const {
        return m_board && m_board->focusedFace() == FocusedFace{m_node, m_face};
    }
    // After a change of the game, the face the keyboard landed on says
    // what the change did before its own words, until the next key.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        const QString result = m_board ? m_board->resultOn({m_node, m_face}) : QString();
        return result.isEmpty() ? m_name : result + u' ' + m_name;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override {
        if (name != pressAction() || !m_board) {
            return;
        }
        // The move may open a modal box, and the client waits for this call
        // to return: play it from the event loop, as a double-click would be.
        // By then the game may have changed, a new game begun in an equal
        // position too; the face then plays nothing, since what its name
        // says is another game's.
        QMetaObject::invokeMethod(
            m_board,
            [board = m_board, changes = m_changes, node = m_node, face = m_face] {
                if (board->session().game().changeCount() == changes) {
                    board->choose({node, face});
                }
            },
            Qt::QueuedConnection);
    }

private:
    std::uint64_t m_changes;
    Node m_node;
    Face m_face;
    QString m_name;
};

class DieAccessible : public DiceTreeNode {
public:
    DieAccessible(QAccessibleInterface* boardNode, BoardSurface* board, Side side, const Die& die)
        : DiceTreeNode(boardNode, board), m_node(die.Pos), m_name(dieName(side, die)) {}

    void addFace(FaceAccessible* face) { m_faces.push_back(face); }

    // The face a double-click at the screen point would play.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!m_board) {
            return nullptr;
        }
        const FaceHit hit = m_board->faceAt(m_board->mapFromGlobal(QPoint(x, y)));
        for (FaceAccessible* face : m_faces) {
            if (hit.face == face->face() && hit.node == m_node) {
                return face;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? m_faces[index] : nullptr;
    }
    int childCount() const override { return static_cast<int>(m_faces.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (m_faces[i] == child) {
                return i;
            }
        }
        return -1;
    }
    // A section, which screen readers take for layout: Orca then says
    // nothing of the die before its face, so that after a move the result
    // the face carries is the first thing said, and its faces name their
    // die's colour and node themselves.
    QAccessible::Role role() const override { return QAccessible::Section; }
    QRect rect() const override {
        QRect cross;
        for (Face face : StorageOrder) {
            cross |= faceSquare(m_node, face);
        }
        return onScreen(m_board, cross);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_name : QString();
    }

private:
    Node m_node;
    QString m_name;
    std::vector<FaceAccessible*> m_faces;
};

// The board surface: its dice, in reading order, then the
// controls that stand on it. The dice are built anew whenever the game
// changes while a client listens, and once one starts to:
// Qt makes this object for any widget whose name is set, listened to or
// not, and a move that nobody hears should cost nothing more.
class BoardAccessible : public QAccessibleWidget, public QAccessible::ActivationObserver {
public:
    explicit BoardAccessible(BoardSurface* board) : QAccessibleWidget(board, QAccessible::Pane) {
        build();
        QAccessible::installActivationObserver(this);
        QObject::connect(&board->session(), &GameSession::gameChanged, &m_context, [this] {
            // The board's keyboard has gone on to its face by now, and the
            // result has been said before: both heard of the change first.
            if (QAccessible::isActive()) {
                rebuild();
                tellFocus();
            } else {
                m_outdated = true;
            }
        });
        QObject::connect(board, &BoardSurface::faceFocused, &m_context, [this] { tellFocus(); });
    }
    ~BoardAccessible() override {
        QAccessible::removeActivationObserver(this);
        for (QAccessible::Id id : m_ids) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void accessibilityActiveChanged(bool active) override {
        if (active && m_outdated) {
            rebuild();
        }
    }

    int childCount() const override { return diceCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* focusChild() const override {
        FaceAccessible* face = focusedFace();
        return face ? face : QAccessibleWidget::focusChild();
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) {
            return nullptr;
        }
        if (index < diceCount()) {
            return m_dice[index];
        }
        return QAccessibleWidget::child(index - diceCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < diceCount(); ++i) {
            if (m_dice[i] == child) {
                return i;
            }
        }
        const int control = QAccessibleWidget::indexOfChild(child);
        return control < 0 ? -1 : diceCount() + control;
    }

    // The description says how the game stands, in the words the board's
    // key for it says: what a screen reader's "where am I" reads.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty()) {
            return QAccessibleWidget::text(t);
        }
        const GameSession& session = board()->session();
        return describeState(session.position(), session.game().winners());
    }

private:
    int diceCount() const { return static_cast<int>(m_dice.size()); }

    FaceAccessible* focusedFace() const {
        for (const DieAccessible* die : m_dice) {
            for (int i = 0; i < die->childCount(); ++i) {
                auto* face = static_cast<FaceAccessible*>(die->child(i));
                if (face->isFocused()) {
                    return face;
                }
            }
        }
        return nullptr;
    }

    // A screen reader follows the focus: it reads the face it lands on.
    void tellFocus() {
        FaceAccessible* face = focusedFace();
        if (face && QAccessible::isActive()) {
            QAccessibleEvent focus(face, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    BoardSurface* board() const { return static_cast<BoardSurface*>(widget()); }

    void build() {
        const GameSession& session = board()->session();
        const GameState& position = session.position();
        const std::uint64_t changes = session.game().changeCount();
        forEachDieInReadingOrder(position, [&](Side side, const Die& die) {
            auto* dieNode = new DieAccessible(this, board(), side, die);
            m_ids.push_back(QAccessible::registerAccessibleInterface(dieNode));
            m_dice.push_back(dieNode);
            for (Face face : ScreenRound) {
                auto* faceNode = new FaceAccessible(dieNode, board(), position, changes, die, face);
                m_ids.push_back(QAccessible::registerAccessibleInterface(faceNode));
                dieNode->addFace(faceNode);
            }
        });
    }

    // Tells a listening client of the old dice going while they are still
    // valid, and of the new ones once they are there: as children removed
    // and added, which every client understands.
    void rebuild() {
        m_outdated = false;
        const bool listening = QAccessible::isActive();
        if (listening) {
            for (DieAccessible* die : m_dice) {
                QAccessibleEvent gone(die, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&gone);
            }
        }
        retire();
        build();
        if (listening) {
            for (DieAccessible* die : m_dice) {
                QAccessibleEvent created(die, QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&created);
            }
            QAccessibleEvent description(widget(), QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
    }

    // A client may be in the middle of a call on one of the old objects:
    // they go once it has returned.
    void retire() {
        m_dice.clear();
        if (m_ids.empty()) {
            return;
        }
        for (QAccessible::Id id : m_ids) {
            static_cast<DiceTreeNode*>(QAccessible::accessibleInterface(id))->retire();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ids = std::exchange(m_ids, {})] {
                for (QAccessible::Id id : ids) {
                    QAccessible::deleteAccessibleInterface(id);
                }
            },
            Qt::QueuedConnection);
    }

    QObject m_context;       // ends the connection to the board with this object
    bool m_outdated = false; // the game changed while no client listened
    std::vector<DieAccessible*> m_dice;
    std::vector<QAccessible::Id> m_ids; // the dice and their faces
};

QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardSurface*>(object)) {
        return new BoardAccessible(board);
    }
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(boardFactory);
}

} // namespace tarvok
