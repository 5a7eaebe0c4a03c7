#pragma once

// The settings dialog: recent-files length, working directory, the serial port
// of the CPU block (with its fixed line settings shown), and the language.

#include "link/serial_port_list.h"
#include "locale/device_models.h"
#include "locale/language_info.h"
#include "locale/language_texts.h"
#include "locale/preferences.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace skarvion {

class NumberEdit;
class UpDown;

class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Page { General = 0, Port = 1, Line = 2, Language = 3 };

    SettingsDialog(Preferences& preferences, const LanguageTexts& texts,
                   const QString& programDirectory, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    void applyTexts();

    // Adds a page another part of the program fills and stores, titled by a
    // language key.
    void addPage(QWidget* page, const char* titleKey);

    // The ports to offer; the stored choice selects one of them and is stored
    // back (empty when it is not listed). A simulated-device entry may follow.
    // Each listed port shows what the system knows of it as its tooltip.
    void setPorts(const QStringList& ports, bool offerSimulatedDevice);

    // The system's port list, for the descriptions and for Find.
    using PortLister = std::function<std::vector<SerialPortRecord>()>;
    void setPortLister(PortLister lister) { lister_ = std::move(lister); }
    // Find: watches the port list until a port appears (selected then) or the
    // time runs out; no port is opened.
    void findPort(int timeoutMs = 30000, int pollMs = 500);
    QString selectedPort() const;

    // Shows the dialog on a page; true when it was closed with OK.
    bool execOnPage(Page page);

    int fileListLength() const;
    // Whether a write is read back from the device and compared.
    bool verifyAfterWrite() const;
    QString workingDirectory() const;
    LanguageInfo selectedLanguage() const;
    const DeviceModelList& deviceModels() const { return models_; }
    DeviceModelList& deviceModels() { return models_; }

    // Shown values loaded from the preferences, as when the dialog becomes active.
    void loadStoredValues();

  signals:
    // The simulated-device entry was chosen; the receiver starts the simulator
    // and answers with the terminal it offers (empty when it could not start).
    void simulatedDeviceRequested(QString* terminal);

  private:
    void buildGeneralPage();
    void buildPortPage();
    void buildLinePage();
    void buildLanguagePage();
    void fillLanguageSelector();
    void storeValues();
    void captureForCancel();
    void restoreCaptured();
    void showWorkingDirectory(const QString& path, bool isProgramDirectory);
    void onProgramDirectoryToggled(bool checked);
    void onBrowse();
    void onAddLanguage();
    void onPortChosen(int index);
    QString chooseFolder();
    // Whether a port text is that of the entry that starts the simulated device.
    bool isSimulatedDeviceEntry(const QString& text) const;

    Preferences& preferences_;
    const LanguageTexts& texts_;
    QString programDirectory_;
    QString workingDirectory_;
    QString savedDirectory_;
    DeviceModelList models_;
    std::vector<LanguageInfo> languages_;

    struct Captured {
        int fileListLength = 0;
        QString workingDirectory;
        bool programDirectory = false;
        int portIndex = -1;
        QString portText;
        bool verifyAfterWrite = true;
    } captured_;

    QTabWidget* pages_ = nullptr;
    NumberEdit* fileListLength_ = nullptr;
    UpDown* fileListUpDown_ = nullptr;
    QLabel* fileListLabel_ = nullptr;
    QGroupBox* workDirGroup_ = nullptr;
    QLineEdit* workDirEdit_ = nullptr;
    QCheckBox* programDirBox_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QCheckBox* verifyBox_ = nullptr;
    QPushButton* findButton_ = nullptr;
    PortLister lister_;
    QComboBox* portSelector_ = nullptr;
    QWidget* linePage_ = nullptr;
    struct LineControl {
        QLabel* label;
        QWidget* control;
    };
    std::vector<LineControl> lineControls_;
    std::vector<QGroupBox*> lineGroups_;
    std::vector<std::pair<QWidget*, const char*>> addedPages_;
    QCheckBox* deviceCheck_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    QComboBox* languageSelector_ = nullptr;
    QGroupBox* addLanguageGroup_ = nullptr;
    QPushButton* addLanguageButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace skarvion
