#pragma once

#include "board/BoardFocus.h"
#include "board/FaceHit.h"
#include "paint/BoardPicture.h"
#include "paint/Theme.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tarvok {

class GameSession;

// The main window's client area: the board's picture and, over it, the
// ring of the face the keyboard is on and the preview of where the faces
// under the pointer and the keyboard would land their dice. Whatever
// chooses a face here, a double-click, a key or a screen reader's press,
// ends in faceChosen; the board follows the session's changes of the game.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    // The drawing settings of the window, which the drawing of a die sets
    // and which stay set; the double-click reads the pen width.
    struct DrawingSettings {
        int penWidth = grid::InitialPenWidth;
        QColor fill;
        QColor fore;
    };

    explicit BoardSurface(const GameSession& session, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    const GameSession& session() const { return m_session; }
    DrawingSettings& drawing() { return m_drawing; }
    const DrawingSettings& drawing() const { return m_drawing; }
    // The colours the board is painted in now.
    const Theme& theme() const { return m_theme; }

    // The face under a pixel of the client area, at the pen width the
    // window draws with.
    FaceHit faceAt(QPoint pos) const;
    // Chooses a face as a double-click on it would.
    void choose(FaceHit hit) { emit faceChosen(hit); }

    // The keyboard on the board. Entering gives the board the focus, from
    // `from`, which gets it back on leaving.
    void enterFrom(QWidget* from);
    // The face the keyboard is on, while the board has the focus.
    std::optional<FocusedFace> focusedFace() const;
    // Whether the keyboard is on the board, or comes back to it once a box
    // has closed, and is on a face after a change of the game.
    bool keyboardLandsOnFace() const;
    // The face the keyboard is on carries the result of a change of the game
    // in front of its own words, until the next key: a screen reader reads
    // the two as one, and a braille display shows them while the face is
    // shown, where it would drop a notification as soon as the face came.
    void carryResult(const QString& result);
    // What the face carries, if anything.
    QString resultOn(const FocusedFace& face) const;
    // The dice as the preview shows them landed, the keyboard's first.
    const std::vector<Die>& previewed() const { return m_previewed; }

    // The drawing layer. Clearing takes every box off the board; boxes are
    // drawn in order, each over what is there. Each call changes the picture
    // at once and asks for a repaint of the area it changed only.
    void clearLayer();
    void drawBoxes(std::span<const BoardPicture::Box> boxes);

signals:
    // A face was chosen to play; hit may name none, as beside every face.
    void faceChosen(tarvok::FaceHit hit);
    // The focused face changed, or the board took the focus.
    void faceFocused();
    // The player asked how the game stands.
    void stateAsked();
    // The player asked for the last move's or new game's result again.
    void resultAsked();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QImage& picture();
    const Theme& currentTheme();
    void followGame(const MoveRecord* move);
    // The pointing hand over a face that plays, the arrow everywhere else
    // and while a command runs; pos is the pixel under the pointer.
    void updateCursor();
    void updateCursor(QPoint pos);
    // The die as the face's move would land it, if the face would move it
    // now: where the hand shows and the ring is solid, and nowhere while a
    // command runs.
    std::optional<Die> landing(const std::optional<FocusedFace>& face) const;
    // Shows the preview of what the pointer and the keyboard are on now,
    // repainting the old ghosts and the new ones only.
    void updatePreview();
    void pointerGone();
    // Moves the keyboard's face and repaints the rings, the old and the new.
    void placeFocus(const std::function<void()>& move);
    // The same, and tells of the face.
    void moveFocus(const std::function<void()>& move);
    QRect ringArea() const;
    void leave();

    const GameSession& m_session;
    Theme m_theme;
    DrawingSettings m_drawing;
    BoardPicture m_picture;
    BoardFocus m_focus;
    QString m_result; // carried by m_resultOn until the next key
    std::optional<FocusedFace> m_resultOn;
    QPointer<QWidget> m_from;             // the control the keyboard goes back to
    std::optional<FocusedFace> m_pointed; // the face under the pointer
    std::vector<Die> m_previewed;
};

} // namespace tarvok
