#include "app/AppIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace tarvok {

namespace {

// Qt's own engines hold either one SVG or a set of pictures, not both.
class AppIconEngine : public QIconEngine {
public:
    AppIconEngine() {
        for (const int size : {TARVOK_ICON_SIZES}) {
            m_fitted.addFile(QStringLiteral(":/icons/%1x%1/apps/" TARVOK_APP_ID ".png").arg(size),
                             QSize(size, size));
        }
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size).pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        iconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // X11 hands the window manager one picture per available size; for an
    // SVG alone Qt would send 64 and 128 px as well, for task switchers.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_fitted.availableSizes(mode, state) + QList<QSize>{{64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new AppIconEngine(*this); }

private:
    const QIcon& iconFor(const QSize& size) const {
        return m_fitted.availableSizes().contains(size) ? m_fitted : m_scalable;
    }

    QIcon m_fitted;
    QIcon m_scalable{QStringLiteral(":/" TARVOK_APP_ID ".svg")};
};

} // namespace

QIcon appIcon() {
    return QIcon(new AppIconEngine);
}

} // namespace tarvok
