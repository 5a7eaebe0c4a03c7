#pragma once

// Qt's own texts (standard buttons, file dialogs, the print preview) in the
// language of the program's texts, from the translations Qt ships.

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace skarvion {

class QtTranslation {
  public:
    // Looks for translations in `folders`, in order.
    explicit QtTranslation(QStringList folders = DefaultFolders());
    ~QtTranslation(); // takes its translation out of the application
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // A "translations" folder beside the program (where a Windows installation
    // keeps them), then Qt's own translations folder.
    static QStringList DefaultFolders();

    // Makes Qt's texts follow `locale` ("ru", "en_GB"): installs Qt's
    // translation for it in place of the one installed before. An empty locale,
    // or one Qt has no translation for, leaves Qt's own English texts. Returns
    // whether a translation is installed now.
    bool follow(const QString& locale);

    // The locale asked for last; empty at first.
    const QString& locale() const { return locale_; }

  private:
    void remove();

    QStringList folders_;
    std::unique_ptr<QTranslator> translator_;
    QString locale_;
};

} // namespace skarvion
