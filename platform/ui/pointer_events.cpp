#include "platform/ui/pointer_events.h"

#include "platform/qt/items.h"
#include "platform/qt/pointer_router.h"

namespace brisko {
namespace {

// Makes its item a target for presses, unless it is one already, and reports hovering and the wheel.
class Catcher : public QObject {
public:
    explicit Catcher(QQuickItem& item)
        : QObject(&item), node_(&item), catchesPresses_(!item.acceptedMouseButtons()) {
        if (catchesPresses_) item.setAcceptedMouseButtons(Qt::LeftButton);
        item.setAcceptHoverEvents(true);
        item.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*item*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::HoverEnter:
                return Report(EventKind::PointerEnter, *event, {});
            case QEvent::HoverLeave:
                return Report(EventKind::PointerExit, *event, {});
            case QEvent::Wheel:
                return Report(EventKind::Scroll, *event,
                              ToVec(QPointF(static_cast<QWheelEvent*>(event)->angleDelta()) /
                                    QWheelEvent::DefaultDeltasPerStep));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                // A Text takes the left button for its links, and lets every other press through.
                if (!catchesPresses_ && !parent()->inherits("QQuickText")) return false;
                event->accept();
                return true;
            default:
                return false;
        }
    }

    // The item still gets the event.
    bool Report(EventKind kind, const QEvent& event, Vec2 delta) const {
        if (!node_) return false;
        const Vec2 position =
            WindowToWorld(node_.Item()->mapToScene(static_cast<const QSinglePointEvent&>(event).position()));
        Tell(node_, kind, {position, position, delta});
        return false;
    }

    Node node_;
    bool catchesPresses_;
};

}  // namespace

void PointerEvents::OnCreate() {
    constexpr char kHasCatcher[] = "catchesPointer";
    if (Read(GetNode(), kHasCatcher).toBool()) return;
    Write(GetNode(), kHasCatcher, true);
    new Catcher(*GetNode().Item());
}

}  // namespace brisko
