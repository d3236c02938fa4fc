#include "window/TurnIndicator.h"

#include "rules/ClassicFont.h"
#include "window/Controls.h"
#include "words/BoardWords.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace tarvok {

TurnIndicator::TurnIndicator(QWidget* parent)
    : m_option1(place(new QRadioButton(parent), "Option1", 760, 64, 17, 33)),
      m_option2(place(new QRadioButton(parent), "Option2", 760, 88, 17, 33)) {
    auto* frame1 =
        place(new QGroupBox(QStringLiteral("Am Zug"), parent), "Frame1", 744, 48, 105, 81);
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
    auto* group = new QButtonGroup(parent);
    group->setExclusive(false);
    for (QRadioButton* option : {m_option1, m_option2}) {
        group->addButton(option);
        option->setEnabled(false);
        option->setAttribute(Qt::WA_NoMousePropagation);
        option->raise(); // over the frame
    }
}

void TurnIndicator::show(Side side) {
    m_option1->setChecked(side == Side::White);
    m_option2->setChecked(side == Side::Black);
}

} // namespace tarvok
