#pragma once

#include "game/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <memory>
#include <string_view>

namespace tarvok {

// Dialogs on QMessageBox: title "Tarvok", German button texts whatever the
// desktop's language, buttons in the order "Ja", "Nein", "Abbrechen" on
// every desktop, the first button the default. Each box is modal to the
// parent widget's window. Headers only: its one user, the start-up, reads
// Qt's widget headers anyway.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    // The window the boxes belong to; it may be created after this object.
    void setParentWidget(QWidget* parent) { m_parent = parent; }

    void ShowMessage(std::string_view text, MessageStyle style) override;
    Answer Ask(std::string_view text, AskButtons buttons) override;

private:
    QStyle* buttonOrderStyle();

    QPointer<QWidget> m_parent;
    std::unique_ptr<QStyle> m_buttonOrder;
};

namespace detail {

// Some desktops (GNOME) put the affirmative button last; the questions name
// their buttons in the order "Ja", "Nein", "Abbrechen".
class ButtonOrderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonLayout) {
            return QDialogButtonBox::WinLayout;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

inline QString toBoxText(std::string_view text) {
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Orca reads a box's text with the box when it opens, but shows only the
// box's title and the focused button on a braille display. Made the label of
// the button that has the keyboard when the box opens, the text stands on
// the display in front of the button's name, and Orca reads it with the
// button: a text that labels something it leaves out of the box's reading,
// so it is still said once.
inline void labelTheFocusedButton(QMessageBox& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QAbstractButton* button = box.defaultButton();
    // A label's buddy makes "&" a mnemonic, which would hide it.
    if (!text || !button || box.text().contains(QLatin1Char('&'))) {
        return;
    }
    text->setBuddy(button);
    // Qt gives a button only the labels beside it: a hidden copy of the text
    // there, on one line, as a display has one. Orca drops a button's name
    // whose words all stand in its label, as "Ja" does in the question of
    // two corners: the label ends with the name, and the name is read once.
    const QString line = box.text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto* label = new QLabel(line + QLatin1Char(' ') + button->text(), button->parentWidget());
    label->setObjectName(QStringLiteral("FocusedButtonLabel"));
    label->setTextFormat(Qt::PlainText);
    label->hide();
    label->setBuddy(button);
}

} // namespace detail

inline QStyle* QtDialogs::buttonOrderStyle() {
    if (!m_buttonOrder) {
        m_buttonOrder = std::make_unique<detail::ButtonOrderStyle>(QApplication::style()->name());
    }
    return m_buttonOrder.get();
}

inline void QtDialogs::ShowMessage(std::string_view text, MessageStyle style) {
    const QMessageBox::Icon icon =
        style == MessageStyle::Information ? QMessageBox::Information : QMessageBox::NoIcon;
    QMessageBox box(icon, QStringLiteral("Tarvok"), detail::toBoxText(text), QMessageBox::Ok,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    detail::labelTheFocusedButton(box);
    box.exec();
}

inline Answer QtDialogs::Ask(std::string_view text, AskButtons buttons) {
    const bool withCancel = buttons == AskButtons::YesNoCancel;
    QMessageBox::StandardButtons standard = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) {
        standard |= QMessageBox::Cancel;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tarvok"), detail::toBoxText(text),
                    standard, m_parent);
    box.setTextFormat(Qt::PlainText);
    // Relabelled rather than translated: the desktop's language may differ
    // and Qt's translations may be missing.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    if (withCancel) {
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    }
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the title bar's close button: Cancel where there is one,
    // otherwise No, since a Yes/No question answers only Yes or No.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    if (auto* buttonBox = box.findChild<QDialogButtonBox*>()) {
        buttonBox->setStyle(buttonOrderStyle());
    }
    detail::labelTheFocusedButton(box);
    box.exec();

    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes)) {
        return Answer::Yes;
    }
    if (clicked == box.button(QMessageBox::No) || !withCancel) {
        return Answer::No;
    }
    return Answer::Cancel;
}

} // namespace tarvok
