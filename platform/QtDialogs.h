#pragma once

#include "game/Dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QStyle;

namespace tarvok {

// Dialogs on QMessageBox: title "Tarvok", German button texts whatever the
// desktop's language, buttons in the order "Ja", "Nein", "Abbrechen" on
// every desktop, the first button the default. Each box is modal to the
// parent widget's window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);
    ~QtDialogs() override;

    // The window the boxes belong to; it may be created after this object.
    void setParentWidget(QWidget* parent);

    void ShowMessage(std::string_view text, MessageStyle style) override;
    Answer Ask(std::string_view text, AskButtons buttons) override;

private:
    QStyle* buttonOrderStyle();

    QPointer<QWidget> m_parent;
    std::unique_ptr<QStyle> m_buttonOrder;
};

} // namespace tarvok
