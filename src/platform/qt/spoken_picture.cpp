// The picture's words for a screen reader. Qt's own description-changed event names the object rather
// than its new description on the Linux accessibility bus of Qt 6.4, and a screen reader that speaks
// the event's data (Orca does) then says nothing; so the picture serves its description itself and
// sends the change, words included, on the bus that Qt's accessibility already uses.
#include "platform/qt/spoken_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace wendral {
namespace {

// The words said last, kept on the picture itself; a picture that speaks has this property from the
// start, so that the factory below knows it.
constexpr const char* kWordsProperty = "wendralSpokenWords";

// Qt's accessibility on Linux: its connection to the accessibility bus, the paths it gives objects
// there, and the signal of a changed property.
constexpr const char* kBusConnection = "a11y";
constexpr const char* kObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr const char* kObjectPathRoot = "/org/a11y/atspi/accessible/root";
constexpr const char* kObjectEvents = "org.a11y.atspi.Event.Object";

class SpokenPictureAccessible : public QAccessibleWidget {
 public:
  explicit SpokenPictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Client) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return widget()->property(kWordsProperty).toString();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* SpokenPictureFactory(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->property(kWordsProperty).isValid()) return nullptr;
  return new SpokenPictureAccessible(widget);
}

// Sends the description change with the words on Qt's accessibility bus; false if Qt has no such bus.
bool SendDescriptionChange(QWidget* picture, const QString& words) {
  QDBusConnection bus(QString::fromLatin1(kBusConnection));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
  if (!bus.isConnected() || accessible == nullptr) return false;
  const QString path = QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
  QDBusMessage change = QDBusMessage::createSignal(path, QString::fromLatin1(kObjectEvents),
                                                   QStringLiteral("PropertyChange"));
  QDBusArgument application;  // the sending application, as every event names it
  application.beginStructure();
  application << bus.baseService() << QDBusObjectPath(QString::fromLatin1(kObjectPathRoot));
  application.endStructure();
  change << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(words))
         << QVariant::fromValue(application);
  return bus.send(change);
}

}  // namespace

void MakeSpokenPicture(QWidget* picture) {
  static const bool installed = [] {
    QAccessible::installFactory(SpokenPictureFactory);
    return true;
  }();
  (void)installed;
  picture->setProperty(kWordsProperty, QString());
}

void SayOnPicture(QWidget* picture, const QString& words) {
  picture->setProperty(kWordsProperty, words);
  if (!QAccessible::isActive()) return;
  if (SendDescriptionChange(picture, words)) return;
  // Elsewhere Qt's own event, which asks the picture for its description.
  QAccessibleEvent changed(picture, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace wendral
