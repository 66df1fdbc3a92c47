// The world's QML engine, with our native types and the view templates that it has compiled.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <map>
#include <memory>
#include <string>

namespace brisko {

class QmlHost {
public:
    QmlHost();

    static QmlHost& Current();

    // Throws ViewError.
    QQmlComponent& Template(const std::string& path);
    void ForgetTemplates();

private:
    QQmlEngine engine_;
    std::map<std::string, std::unique_ptr<QQmlComponent>> templates_;
};

// What our controls call, as the singleton Toolkit of Brisko.Native.
class Toolkit : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void showMarkup(QQuickItem* label, const QString& markup) const;
    Q_INVOKABLE void refreshMarkup(QQuickItem* label) const;
};

}  // namespace brisko
