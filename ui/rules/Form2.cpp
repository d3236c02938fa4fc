#include "rules/Form2.h"

#include "rules/ClassicFont.h"
#include "rules/RtfReader.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace tarvok {

Form2::Form2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Spielregel"));
    // A dialog's geometry is its client area: this puts the client area's top
    // left corner at (246, 136) on the screen. No layout: on resizing, the
    // control keeps its place and size.
    setGeometry(QRect(246, 136, 388, 564));

    m_richTextBox = new QTextEdit(this);
    m_richTextBox->setObjectName(QStringLiteral("RichTextBox1"));
    m_richTextBox->setGeometry(16, 16, 353, 537);
    // Read-only but focusable, so the keys scroll it; mouse selection stays.
    m_richTextBox->setReadOnly(true);
    m_richTextBox->setFocusPolicy(Qt::StrongFocus);

    // The view keeps its palette's Base ground and Text ink, the desktop's
    // pair for text: readable on a dark or high-contrast desktop too.
    m_richTextBox->setFont(classicFont());

    QFile file(QStringLiteral(":/rules.rtf"));
    if (file.open(QIODevice::ReadOnly)) {
        // The view deletes a document it is the parent of.
        QTextDocument* document = readRtf(file.readAll()).release();
        document->setParent(m_richTextBox);
        m_richTextBox->setDocument(document);
    }
    // The text options live in the document, so they follow setDocument.
    m_richTextBox->setLineWrapMode(QTextEdit::WidgetWidth);
    m_richTextBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_richTextBox->setTabStopDistance(m_richTextBox->logicalDpiX() / 2.0);
    m_richTextBox->moveCursor(QTextCursor::Start);
    m_richTextBox->verticalScrollBar()->setValue(0);
}

void Form2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvok

#include "moc_Form2.cpp"
