/*
 * Builds the journal settings form and moves a JournalSettings value into and out of it. load
 * fills the controls and keeps the whole value in shown_, so settings() can start from that copy
 * and overwrite only the fields the page edits. The two radio buttons choose the backend.
 * followBackend enables the file field for the local choice and the server fields for the shared
 * one, and it runs on each toggle of the local button and at the end of each load.
 */
#include "journal/journal_settings_page.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// Creates a control owned by parent and gives it an object name that stays the same whatever the
// language.
template <typename Control> Control* named(const char* name, QWidget* parent) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

JournalSettingsPage::JournalSettingsPage(const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts), local_(named<QRadioButton>("JournalLocal", this)),
      shared_(named<QRadioButton>("JournalShared", this)),
      file_(named<QLineEdit>("JournalFile", this)), hostLabel_(new QLabel(this)),
      host_(named<QLineEdit>("JournalHost", this)), portLabel_(new QLabel(this)),
      port_(named<QSpinBox>("JournalPort", this)), databaseLabel_(new QLabel(this)),
      database_(named<QLineEdit>("JournalName", this)), userLabel_(new QLabel(this)),
      user_(named<QLineEdit>("JournalUser", this)), passwordNote_(new QLabel(this)) {
    setObjectName("TabSheetJournal");
    // Only valid TCP port numbers are allowed; QSpinBox clamps a loaded port outside 1..65535, so
    // a stored 0 shows as 1.
    port_->setRange(1, 65535);
    file_->setPlaceholderText(QDir::toNativeSeparators(DefaultJournalFile()));
    passwordNote_->setWordWrap(true);
    // applyTexts reads each label's buddy() to give the field its accessible name, so the buddies
    // must be set before it runs.
    hostLabel_->setBuddy(host_);
    portLabel_->setBuddy(port_);
    databaseLabel_->setBuddy(database_);
    userLabel_->setBuddy(user_);

    auto* server = new QFormLayout;
    server->addRow(hostLabel_, host_);
    server->addRow(portLabel_, port_);
    server->addRow(databaseLabel_, database_);
    server->addRow(userLabel_, user_);
    server->addRow(passwordNote_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(local_);
    layout->addWidget(file_);
    layout->addWidget(shared_);
    layout->addLayout(server);
    layout->addStretch(1);
    // Only the local button is connected: both buttons share this parent and are auto-exclusive,
    // so checking either one toggles local_.
    connect(local_, &QRadioButton::toggled, this, &JournalSettingsPage::followBackend);
    applyTexts();
    // load runs last so the defaults are shown and the enabled state is set before the page is
    // first displayed.
    load(JournalSettings{});
}

void JournalSettingsPage::applyTexts() {
    // Each call reads every key from texts_ again, so it can be rerun to relabel the page.
    const auto text = [this](const char* key) { return uiText(texts_, key); };
    local_->setText(text("JOURNAL_SET_LOCAL"));
    shared_->setText(text("JOURNAL_SET_SHARED"));
    file_->setAccessibleName(text("JOURNAL_SET_LOCAL"));
    const std::pair<QLabel*, const char*> rows[] = {{hostLabel_, "JOURNAL_SET_HOST"},
                                                    {portLabel_, "JOURNAL_SET_PORT"},
                                                    {databaseLabel_, "JOURNAL_SET_DATABASE"},
                                                    {userLabel_, "JOURNAL_SET_USER"}};
    for (const auto& [label, key] : rows) {
        label->setText(text(key));
        label->buddy()->setAccessibleName(text(key));
    }
    // QString::arg fills the lowest-numbered placeholder of the note with the name in
    // JournalPasswordVariable.
    passwordNote_->setText(
        text("JOURNAL_SET_PASSWORD_NOTE").arg(QString::fromLatin1(JournalPasswordVariable)));
}

void JournalSettingsPage::load(const JournalSettings& settings) {
    // The whole value is kept so that settings() can return the fields the page has no control
    // for.
    shown_ = settings;
    (settings.backend == JournalBackend::PostgreSQL ? shared_ : local_)->setChecked(true);
    file_->setText(QDir::toNativeSeparators(settings.file));
    host_->setText(settings.host);
    port_->setValue(settings.port);
    database_->setText(settings.database);
    user_->setText(settings.user);
    // Called explicitly because setChecked emits toggled only when the state changes, so a reload
    // with the same backend would otherwise not run it.
    followBackend();
}

JournalSettings JournalSettingsPage::settings() const {
    JournalSettings settings = shown_;
    settings.backend = shared_->isChecked() ? JournalBackend::PostgreSQL : JournalBackend::SQLite;
    // Fields are trimmed, so " journal.db " comes back as "journal.db"; separators go back from
    // native to '/'.
    settings.file = QDir::fromNativeSeparators(file_->text().trimmed());
    settings.host = host_->text().trimmed();
    settings.port = port_->value();
    settings.database = database_->text().trimmed();
    settings.user = user_->text().trimmed();
    return settings;
}

// Only the chosen kind of database is edited.
void JournalSettingsPage::followBackend() {
    const bool shared = shared_->isChecked();
    file_->setEnabled(!shared);
    for (QWidget* control : {static_cast<QWidget*>(host_), static_cast<QWidget*>(port_),
                             static_cast<QWidget*>(database_), static_cast<QWidget*>(user_)})
        control->setEnabled(shared);
}

} // namespace skarvion
