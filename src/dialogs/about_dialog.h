#pragma once

// The about box: logo, product name and version, maker, the support e-mail
// and web addresses (clicking them opens the desktop's mail program or
// browser), and the device versions the program works with.

#include <QDialog>

namespace skarvion {

class DesktopLauncher;
class LanguageTexts;

class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    // The launcher opens the e-mail and web addresses; it and the texts (of
    // the current language, shown each time the box opens) must outlive it.
    AboutDialog(DesktopLauncher& launcher, const LanguageTexts& texts, QWidget* parent = nullptr);

    // The program's version and the device versions it works with.
    static constexpr const char* Version = "6.2x.02";
    static constexpr const char* DeviceVersions = "5.20-5.29, 6.20-6.29, 7.20-7.29";

    static QString supportMailAddress();
    static QString webAddress();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void applyTexts();

    DesktopLauncher& launcher_;
    const LanguageTexts& texts_;
};

} // namespace skarvion
