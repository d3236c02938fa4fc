#include "ui/Program.h"

namespace tarvok {

Program::Program() : m_form(m_dialogs) {
    m_dialogs.setParentWidget(&m_form);
    m_form.show();
}

} // namespace tarvok
