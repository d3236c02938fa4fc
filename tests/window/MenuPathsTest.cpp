// The menu paths the README and the man page send a user down ("Hilfe →
// Regeln") are menus of the main window and entries in them.

#include "WindowTestSupport.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <fstream>
#include <sstream>

namespace tarvok::test {
namespace {

QString readText(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return QString::fromStdString(text.str());
}

QString withoutAccessKey(QString text) {
    return text.remove(u'&');
}

// The entry's text in the menu of that title on the menu bar, or nothing.
bool hasEntry(const Form1& form, const QString& menuTitle, const QString& entryText) {
    for (const QAction* item : form.menuBar()->actions()) {
        if (!item->menu() || withoutAccessKey(item->text()) != menuTitle) {
            continue;
        }
        for (const QAction* entry : item->menu()->actions()) {
            if (withoutAccessKey(entry->text()) == entryText) {
                return true;
            }
        }
    }
    return false;
}

class MenuPaths : public WindowTest {};

TEST_F(MenuPaths, NamedByTheReadmeAndTheManPageAreTheWindows) {
    // The man page writes the arrow as troff's \(-> escape.
    const struct {
        const char* path;
        QString arrow;
    } documents[] = {
        {TARVOK_README, QStringLiteral("→")},
        {TARVOK_MAN_PAGE, QStringLiteral("\\(->")},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.path);
        const QRegularExpression path(
            QStringLiteral("(\\w+) %1 (\\w+)").arg(QRegularExpression::escape(document.arrow)));
        int named = 0;
        for (const QRegularExpressionMatch& match : path.globalMatch(readText(document.path))) {
            ++named;
            EXPECT_TRUE(hasEntry(form, match.captured(1), match.captured(2)))
                << "no entry " << match.captured(2).toStdString() << " in a menu "
                << match.captured(1).toStdString();
        }
        EXPECT_GT(named, 0) << "names no menu path";
    }
}

} // namespace
} // namespace tarvok::test
