#pragma once

#include "ui/BoardFocus.h"
#include "ui/BoardPicture.h"
#include "ui/BoardPlay.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>

namespace tarvok {

// The main window's client area: paints the board's picture and, over it,
// the ring of the face the keyboard is on; takes the board's keys; reports
// double-clicks and pointer moves on its free surface.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The game the board shows and plays; none until its owner sets it.
    BoardPlay* play() const { return m_play; }
    void setPlay(BoardPlay* play) { m_play = play; }
    // Says that the game changed, by move when one was made, and that the
    // dice drawn now show it. Once the keyboard has been on the board, its
    // focus goes to a die of the side to move. result: what the change did,
    // in words; the face the keyboard lands on carries it until the next
    // key, so that a screen reader reads it with the face and a braille
    // display keeps showing it while the face is shown.
    void tellGameChanged(const MoveRecord* move = nullptr, const QString& result = {});
    // Whether the keyboard is on the board, or comes back to it once a box
    // has closed, and a face there gets it after a change of the game.
    bool keyboardLandsOnFace() const;
    // What the face carries in front of its own words, if anything.
    QString resultOn(const FocusedFace& face) const;

    // The keyboard on the board. Only entering gives the board the focus,
    // never a click or Tab: from `from`, which gets it back on leaving.
    void enterFrom(QWidget* from);
    // The face the keyboard is on, while the board has the focus.
    std::optional<FocusedFace> focusedFace() const;
    // Shows a short text for the eye below the die the keyboard is on, or
    // at the board's top left corner, until the next key.
    void showNote(const QString& text);

    // The drawing layer. Clearing takes every box off the board; boxes are
    // drawn in order, each over what is there. Each call changes the picture
    // at once and asks for a repaint of the area it changed only.
    void clearLayer();
    void drawBoxes(std::span<const BoardPicture::Box> boxes);

signals:
    void gameChanged();
    // The focused face changed, or the board took the focus.
    void faceFocused();
    // The player asked how the game stands.
    void stateAsked();
    // The player asked for the last move's or new game's result again.
    void resultAsked();
    // pos: the pixel of the client area under the pointer.
    void doubleClicked(QPoint pos);
    // Also without a button held; pos as for doubleClicked.
    void pointerMoved(QPoint pos);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QImage& picture();
    // Moves the keyboard's face and repaints the rings, the old and the new.
    void placeFocus(const std::function<void()>& move);
    // The same, and tells of the face.
    void moveFocus(const std::function<void()>& move);
    QRect ringArea() const;
    void leave();

    BoardPicture m_picture;
    BoardPlay* m_play = nullptr;
    BoardFocus m_focus;
    QPointer<QWidget> m_from; // the control the keyboard goes back to
    bool m_noteShown = false;
    QString m_result; // carried by m_resultOn until the next key
    std::optional<FocusedFace> m_resultOn;
};

} // namespace tarvok
