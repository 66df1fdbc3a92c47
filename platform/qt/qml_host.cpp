/*
 * Sets up the QML engine for the views and supplies their compiled templates. The constructor
 * makes the native types, import paths and inline pictures known before a template is compiled,
 * and sends QML warnings to the log. Template compiles a file on first request and caches it by
 * path. Toolkit lets QML code call the markup functions.
 */
#include "platform/qt/qml_host.h"

#include <mutex>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/qt/convert.h"
#include "platform/qt/markup.h"
#include "platform/qt/picture_item.h"
#include "platform/ui/views.h"

namespace brisko {
namespace {

void RegisterNativeTypes() {
    constexpr char kModule[] = "Brisko.Native";
    qmlRegisterType<PictureItem>(kModule, 1, 0, "PictureItem");
    qmlRegisterSingletonType<Toolkit>(kModule, 1, 0, "Toolkit",
                                      [](QQmlEngine*, QJSEngine*) { return new Toolkit; });
}

}  // namespace

QmlHost::QmlHost() {
    static std::once_flag registered;
    // Type registration holds for the whole process, so a further host must not repeat it.
    std::call_once(registered, RegisterNativeTypes);
    for (const fs::path& root : Resources::Roots()) engine_.addImportPath(ToQt((root / "qml").string()));
    // The engine takes ownership of the provider.
    engine_.addImageProvider("inline", new InlinePictures);
    QObject::connect(&engine_, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            Logging::Write(LogLevel::Warning, "QML warning: " + warning.toString().toStdString());
        }
    });
}

QmlHost& QmlHost::Current() { return Engine::Current().Slot<QmlHost>(); }

QQmlComponent& QmlHost::Template(const std::string& path) {
    if (const auto found = templates_.find(path); found != templates_.end()) return *found->second;
    const auto file = Resources::Find(path + ".qml");
    if (!file) throw ViewError("there is no view template " + path);
    auto compiled = std::make_unique<QQmlComponent>(&engine_, QUrl::fromLocalFile(ToQt(file->string())));
    // A template that fails to compile is not cached, so the next request tries again.
    if (!compiled->isReady()) throw ViewError(compiled->errorString().toStdString());
    return *(templates_[path] = std::move(compiled));
}

void QmlHost::ForgetTemplates() {
    // The components go first, because the engine trims only what is no longer in use. References
    // handed out by Template end here.
    templates_.clear();
    engine_.collectGarbage();
    engine_.trimComponentCache();
}

void Toolkit::showMarkup(QQuickItem* label, const QString& markup) const { ShowMarkup(*label, markup); }

void Toolkit::refreshMarkup(QQuickItem* label) const { RefreshMarkup(*label); }

}  // namespace brisko
