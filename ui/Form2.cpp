#include "ui/Form2.h"

namespace tarvok {
// Stand-in until the rules window is built.
Form2::Form2(QWidget* parent) : QDialog(parent) {}
} // namespace tarvok
