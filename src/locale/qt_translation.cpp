/*
 * Keeps at most one Qt translator installed in the application, owned by translator_. follow swaps
 * it for one that matches a new locale. remove takes it out of the application before releasing
 * it. The destructor calls remove, so the application is not left holding a freed translator.
 */
#include "locale/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace skarvion {

QtTranslation::QtTranslation(QStringList folders) : folders_(std::move(folders)) {}

QtTranslation::~QtTranslation() {
    remove();
}

QStringList QtTranslation::DefaultFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool QtTranslation::follow(const QString& locale) {
    // Asking again for the same locale does nothing, even when that locale found no translation
    // before.
    if (locale == locale_) return translator_ != nullptr;
    locale_ = locale;
    // The old translator is removed before loading, so a failed load leaves none installed.
    remove();
    if (locale.isEmpty()) return false;
    const QLocale wanted(locale);
    if (wanted.language() == QLocale::C) return false; // a name Qt does not know
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders_) {
        // "qt_ru" gathers the translations of every Qt module the program uses.
        if (!translator->load(wanted, QStringLiteral("qt"), QStringLiteral("_"), folder)) continue;
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
        return true;
    }
    return false;
}

void QtTranslation::remove() {
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

} // namespace skarvion
