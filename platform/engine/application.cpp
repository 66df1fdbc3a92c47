#include "platform/engine/application.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <clocale>
#include <csignal>

#include "platform/base/log.h"

namespace brisko {
namespace {

// Qt gets none of our arguments, and keeps referring to these.
int argumentCount = 1;
char programName[] = "brisko";
char* arguments[] = {programName, nullptr};

// Qt and the web engine speak only while the log is on, and then as they would by themselves. A fatal
// message is the reason for the abort that follows it, so it always goes out.
QtMessageHandler qtOwnHandler = nullptr;

void ForwardWhileLogging(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qtOwnHandler && (Logging::IsOn() || type == QtFatalMsg)) qtOwnHandler(type, context, text);
}

}  // namespace

Application::Application() {
    std::signal(SIGPIPE, SIG_IGN);
    if (!qtOwnHandler) qtOwnHandler = qInstallMessageHandler(ForwardWhileLogging);
    QCoreApplication::setApplicationName("Brisko");
    QCoreApplication::setApplicationVersion(BRISKO_VERSION);
    // The web view draws through a shared context, and this can't be asked for later.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt has just adopted the user's locale, but our numbers always have a decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

Application::~Application() = default;

std::string Application::Version() { return BRISKO_VERSION; }

bool Application::HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

fs::path Application::DefaultDataFolder() {
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
           "Brisko";
}

void Application::ProcessEvents(std::chrono::milliseconds wait) {
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    if (wait.count() > 0) wakeUp.start(wait);
    QCoreApplication::processEvents(wakeUp.isActive() ? QEventLoop::WaitForMoreEvents
                                                      : QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brisko
