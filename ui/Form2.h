#pragma once

#include <QDialog>

namespace tarvok {

// The rules window: shows the rules document, from its beginning, each time
// it is created. Open it with exec(); it has no behaviour of its own.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
};

} // namespace tarvok
