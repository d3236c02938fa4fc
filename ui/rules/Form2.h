#pragma once

#include <QDialog>

class QTextEdit;

namespace tarvok {

// The rules window: shows the rules document, from its beginning, each time
// it is created. Open it with exec(); it has no behaviour of its own.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

protected:
    // The title bar is the only way out: Escape does not close the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextEdit* m_richTextBox = nullptr;
};

} // namespace tarvok
