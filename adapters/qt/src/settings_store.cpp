#include "morphel/qt/settings_store.h"

#include <QSettings>
#include <QString>

#include "qt_values.h"

namespace morphel::qt {

struct SettingsStore::State {
  std::unique_ptr<QSettings> settings;
};

SettingsStore::SettingsStore() : state_(std::make_unique<State>()) {
  state_->settings = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Morphel"));
}

SettingsStore::SettingsStore(const QString& ini_path) : state_(std::make_unique<State>()) {
  state_->settings = std::make_unique<QSettings>(ini_path, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

namespace {

// QSettings reads "/" and "\" as group separators; a name is one level, so they are escaped.
QString Level(std::string_view name) {
  QString level = ToQString(name);
  level.replace(QLatin1Char('%'), QLatin1String("%25"));
  level.replace(QLatin1Char('/'), QLatin1String("%2F"));
  level.replace(QLatin1Char('\\'), QLatin1String("%5C"));
  return level;
}

// The host's store ignores letter case in names but keeps the case first written: an existing
// entry spelled differently is found and reused.
QString Existing(const QStringList& names, const QString& wanted) {
  for (const QString& name : names) {
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
  }
  return wanted;
}

QString KeyPath(QSettings& settings, std::string_view application, std::string_view section,
                std::string_view key) {
  const QString app = Existing(settings.childGroups(), Level(application));
  settings.beginGroup(app);
  const QString sec = Existing(settings.childGroups(), Level(section));
  settings.beginGroup(sec);
  const QString name = Existing(settings.childKeys(), Level(key));
  settings.endGroup();
  settings.endGroup();
  return app + QLatin1Char('/') + sec + QLatin1Char('/') + name;
}

bool AnyEmpty(std::string_view a, std::string_view b, std::string_view c) {
  return a.empty() || b.empty() || c.empty();
}

}  // namespace

host::Status SettingsStore::SaveSetting(std::string_view application, std::string_view section,
                                        std::string_view key, std::string_view value) {
  if (AnyEmpty(application, section, key)) return host::Fail(host::kInvalidCall);
  QSettings& settings = *state_->settings;
  settings.setValue(KeyPath(settings, application, section, key), ToQString(value));
  settings.sync();
  if (settings.status() != QSettings::NoError) return host::Fail(host::kInvalidCall);
  return {};
}

host::Result<std::string> SettingsStore::GetSetting(std::string_view application,
                                                    std::string_view section, std::string_view key,
                                                    std::string_view default_value) {
  if (AnyEmpty(application, section, key)) return host::Fail(host::kInvalidCall);
  QSettings& settings = *state_->settings;
  // Another process (a second instance of the application) may have written since.
  settings.sync();
  const QVariant stored = settings.value(KeyPath(settings, application, section, key));
  if (!stored.isValid()) return std::string(default_value);
  // An ini file edited by hand may hold an unquoted list; the host's value is the whole text.
  if (stored.metaType().id() == QMetaType::QStringList) {
    return ToStdString(stored.toStringList().join(QLatin1Char(',')));
  }
  return ToStdString(stored.toString());
}

}  // namespace morphel::qt
