#include "ui/BoardAccessible.h"

#include "game/Game.h"
#include "ui/BoardGeometry.h"
#include "ui/BoardSurface.h"
#include "ui/FaceAtPoint.h"
#include "ui/Form1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvok {

namespace {

constexpr int FaceSize = geometry::FaceUnits * geometry::DiePenWidth;

// The faces in the order the tree lists them, with the words they are read by.
struct FaceName {
    std::string_view letter;
    Face face;
    const char* word; // UTF-8
};
constexpr std::array<FaceName, 5> FaceNames{{
    {"N", Face::North, "Nord"},
    {"S", Face::South, "Süd"},
    {"E", Face::East, "Ost"},
    {"W", Face::West, "West"},
    {"T", Face::Top, "Oben"},
}};

// What pressing a face does, in the order in which the rules check it.
enum class Outcome { NotToMove, Occupied, Moves };

QString nodeName(Node node) {
    return QChar(rowLetter(node.row)) + QString::number(node.column);
}

// The square in which the face is drawn, edges included: the points at
// which a double-click finds it.
QRect faceSquare(Node node, Face face) {
    const auto [x, y] = geometry::faceCorner(node, face, geometry::DiePenWidth);
    return {QPoint(x, y), QSize(FaceSize + 1, FaceSize + 1)};
}

QRect onScreen(const QWidget* board, const QRect& rect) {
    return board ? QRect(board->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
}

// A die or a face: an object of its own, with no widget behind it, that
// shows the game as it stood when the board's tree was built.
class DiceTreeNode : public QAccessibleInterface {
public:
    DiceTreeNode(QAccessibleInterface* parent, QWidget* board) : m_parent(parent), m_board(board) {}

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
    QPointer<QWidget> m_board;
};

class FaceAccessible : public DiceTreeNode, public QAccessibleActionInterface {
public:
    FaceAccessible(QAccessibleInterface* die, QWidget* board, Node node, const FaceName& face,
                   int number, Outcome outcome, Node target)
        : DiceTreeNode(die, board), m_node(node), m_face(face), m_number(number),
          m_outcome(outcome), m_target(target) {}

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QRect rect() const override { return onScreen(m_board, faceSquare(m_node, m_face.face)); }

    // "Nord 3: nach D1", "Ost 4: Zielfeld besetzt", "Oben 1: nicht am Zug".
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        const QString face = QString::fromUtf8(m_face.word) + u' ' + QString::number(m_number);
        switch (m_outcome) {
        case Outcome::NotToMove:
            return face + QStringLiteral(": nicht am Zug");
        case Outcome::Occupied:
            return face + QStringLiteral(": Zielfeld besetzt");
        case Outcome::Moves:
            break;
        }
        return face + QStringLiteral(": nach ") + nodeName(m_target);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override {
        Form1* form = m_board ? qobject_cast<Form1*>(m_board->window()) : nullptr;
        if (name != pressAction() || !form) {
            return;
        }
        // The move may open a modal box, and the client waits for this call
        // to return: play it from the event loop, as a double-click would be.
        const FaceHit face{m_node.column, m_node.row, m_face.letter};
        QMetaObject::invokeMethod(
            form, [form, face] { form->playFace(face); }, Qt::QueuedConnection);
    }

private:
    Node m_node;
    FaceName m_face;
    int m_number;
    Outcome m_outcome;
    Node m_target;
};

class DieAccessible : public DiceTreeNode {
public:
    DieAccessible(QAccessibleInterface* board, QWidget* widget, std::int16_t side, const Die& die)
        : DiceTreeNode(board, widget), m_side(side), m_die(die) {}

    void addFace(FaceAccessible* face) { m_faces.push_back(face); }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (FaceAccessible* face : m_faces) {
            if (face->rect().contains(x, y)) {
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
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QRect rect() const override {
        QRect cross;
        for (const FaceName& face : FaceNames) {
            cross |= faceSquare(m_die.Pos, face.face);
        }
        return onScreen(m_board, cross);
    }

    // "Weißer Würfel G1, oben 1".
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        return (m_side == White ? QStringLiteral("Weißer") : QStringLiteral("Schwarzer")) +
               QStringLiteral(" Würfel ") + nodeName(m_die.Pos) + QStringLiteral(", oben ") +
               QString::number(m_die.top());
    }

private:
    std::int16_t m_side;
    Die m_die;
    std::vector<FaceAccessible*> m_faces;
};

// The board surface: its dice, in the order they are drawn, then the
// controls that stand on it. The dice are built when a client first asks
// and again whenever the game has changed since.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Pane) {}
    ~BoardAccessible() override {
        for (QAccessible::Id id : m_ids) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        refresh();
        return diceCount() + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        refresh();
        if (index >= 0 && index < diceCount()) {
            return m_dice[index];
        }
        return QAccessibleWidget::child(index - diceCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        refresh();
        for (int i = 0; i < diceCount(); ++i) {
            if (m_dice[i] == child) {
                return i;
            }
        }
        const int control = QAccessibleWidget::indexOfChild(child);
        return control < 0 ? -1 : diceCount() + control;
    }

    // The description lists the dice, the same words as their names.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty()) {
            return QAccessibleWidget::text(t);
        }
        refresh();
        if (m_dice.empty()) {
            return QStringLiteral("Keine Würfel auf dem Brett.");
        }
        QStringList dice;
        for (const DieAccessible* die : m_dice) {
            dice << die->text(QAccessible::Name);
        }
        return dice.join(QStringLiteral("; "));
    }

private:
    int diceCount() const { return static_cast<int>(m_dice.size()); }

    GameState current() const {
        const auto* form = qobject_cast<const Form1*>(widget()->window());
        return form ? static_cast<const GameState&>(form->game()) : GameState{};
    }

    void refresh() const {
        const GameState now = current();
        if (m_built && now == m_shown) {
            return;
        }
        retire();
        m_built = true;
        m_shown = now;
        auto* self = const_cast<BoardAccessible*>(this);
        for (int slot = 1; slot <= SlotsPerSide; ++slot) {
            for (std::int16_t side : {White, Black}) {
                const Die& die = m_shown.dice(side)[slot];
                if (die.isFree()) {
                    continue;
                }
                auto* dieNode = new DieAccessible(self, widget(), side, die);
                m_ids.push_back(QAccessible::registerAccessibleInterface(dieNode));
                m_dice.push_back(dieNode);
                for (const FaceName& face : FaceNames) {
                    const Node target = Game::MoveTarget(die, face.letter);
                    // The rules ask whose turn it is before they look at the target.
                    const Outcome outcome = side != m_shown.SideToMove       ? Outcome::NotToMove
                                            : m_shown.Board[target] != Empty ? Outcome::Occupied
                                                                             : Outcome::Moves;
                    auto* faceNode = new FaceAccessible(dieNode, widget(), die.Pos, face,
                                                        die.Faces[face.face], outcome, target);
                    m_ids.push_back(QAccessible::registerAccessibleInterface(faceNode));
                    dieNode->addFace(faceNode);
                }
            }
        }
    }

    // A client may be in the middle of a call on one of the old objects:
    // they go once it has returned.
    void retire() const {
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

    mutable bool m_built = false;
    mutable GameState m_shown;
    mutable std::vector<DieAccessible*> m_dice;
    mutable std::vector<QAccessible::Id> m_ids; // the dice and their faces
};

QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardSurface*>(object)) {
        return new BoardAccessible(board);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(boardFactory);
}

void announceBoardRedrawn(QWidget* board) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent reorder(board, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent description(board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace tarvok
