// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Finds the user's language and installs the catalogues for it. The wanted languages, from the
// environment or from Windows, are matched in order of preference against the .qm files in the
// program's folder; the match goes to TranslationsInUse, which loads the program's own catalogue
// and then Qt's. An empty language means the program's built-in English texts and installs
// nothing.
const QString ownCatalogue = QStringLiteral("gravenmoor-tools_");

// "de_DE.UTF-8@euro" and "de-DE" as "de_DE".
QString withoutCodesetAndModifier(const QString& name) {
    QString base = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    return base.trimmed();
}

// An empty name counts as the C locale, so an environment with no locale set gets the built-in
// texts.
bool isCLocale(const QString& locale) {
    const QString base = withoutCodesetAndModifier(locale);
    return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}

} // namespace

QStringList languagesFromEnvironment(const QProcessEnvironment& environment) {
    QString locale;
    // The first variable that is not empty decides, even when it names the C locale: LC_ALL=C
    // hides LANG=de_DE.UTF-8.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    // The C locale's texts are the program's own, whatever LANGUAGE says.
    if (isCLocale(locale))
        return {};
    const QStringList listed =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // LANGUAGE replaces the locale rather than adding to it: "fr:de" with LANG=es_ES gives fr and
    // de only.
    return listed.isEmpty() ? QStringList{locale} : listed;
}

QStringList systemLanguages() {
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    return languagesFromEnvironment(QProcessEnvironment::systemEnvironment());
#endif
}

QString chosenLanguage(const QStringList& wanted, const QStringList& shipped) {
    for (const QString& name : wanted) {
        if (isCLocale(name))
            continue;
        const QStringList parts = withoutCodesetAndModifier(name).split(QLatin1Char('_'));
        const QString language = parts.first().toLower();
        // English needs no catalogue, so it ends the search: "en_GB" before "de" gives the
        // built-in texts, not German.
        if (language == QLatin1String("en"))
            return {};
        if (parts.size() > 1) {
            // The last part is taken as the region, so "zh-Hans-CN" looks for zh_CN first and then
            // for zh.
            const QString regional = language + QLatin1Char('_') + parts.last().toUpper();
            if (shipped.contains(regional))
                return regional;
        }
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QStringList shippedLanguages(const QString& folder) {
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({ownCatalogue + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // The 3 is the length of ".qm": gravenmoor-tools_de.qm gives "de".
    for (const QString& file : files)
        languages << file.mid(ownCatalogue.size(), file.size() - ownCatalogue.size() - 3);
    return languages;
}

QString programTranslationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

TranslationsInUse::TranslationsInUse(const QString& folder, const QString& language)
    : language_(language) {
    if (language.isEmpty())
        return;
    own_ = install({ownCatalogue + language}, {folder});
    // Without the windows' texts in the language, Qt's own would mix two.
    if (!own_)
        return;
    // Qt's own may have the language without the region: qtbase_pt for pt_BR.
    const QString qt = QStringLiteral("qtbase_");
    qt_ = install({qt + language, qt + language.section(QLatin1Char('_'), 0, 0)},
                  {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

TranslationsInUse::~TranslationsInUse() {
    // The application does not own its translators, so they are taken out here, before installed_
    // frees them.
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

// Installs the first catalogue that loads. Names come before folders, so a regional one in the
// last folder still wins over a general one in the first.
bool TranslationsInUse::install(const QStringList& names, const QStringList& folders) {
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            // Exactly this file: QTranslator's own fallback to shorter names
            // could end at a catalogue of no language.
            const QString file = QDir(folder).filePath(name + QStringLiteral(".qm"));
            auto translator = std::make_unique<QTranslator>();
            if (!QFileInfo::exists(file) || !translator->load(file) ||
                !QCoreApplication::installTranslator(translator.get()))
                continue;
            installed_.push_back(std::move(translator));
            return true;
        }
    }
    return false;
}

// The caller has to keep the result for as long as the texts are needed, since destroying it
// removes the translators. The application object must exist already, as the folder is derived
// from its path.
std::unique_ptr<TranslationsInUse> useSystemLanguage() {
    const QString folder = programTranslationsFolder();
    return std::make_unique<TranslationsInUse>(
        folder, chosenLanguage(systemLanguages(), shippedLanguages(folder)));
}
