// The window behind Screen: it fits the canvas into itself and passes the desktop's events on to the engine.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/base/lifetime.h"
#include "platform/qt/pointer_router.h"

namespace brisko {

class PhoneWindow : public QQuickWindow {
    Q_OBJECT

public:
    PhoneWindow();
    ~PhoneWindow() override;

    // Null until Screen::Open.
    static PhoneWindow* Current();

    qreal PixelsPerUnit() const { return stage_.scale() * devicePixelRatio(); }
    // Call it when the canvas has turned.
    void FitCanvas();

Q_SIGNALS:
    void canvasScaleChanged();

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool FadeOut(QQuickItem& item);

    // Scaled and centred in the window. It holds the scene, and in front of it the views that are fading out.
    QQuickItem stage_;
    QQuickItem leaving_;
    PointerRouter router_;
    Lifetime lifetime_;
};

}  // namespace brisko
