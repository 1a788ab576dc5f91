// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The languages the user asks for, most wanted first, as gettext reads the
// environment: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG;
// when it is the C or POSIX locale (or none is set) the answer is empty, and
// otherwise LANGUAGE's list when set, else that locale alone. Each is given as
// written ("de_DE.UTF-8", "fr").
QStringList languagesFromEnvironment(const QProcessEnvironment& environment);

// The languages the system asks for: the environment's on Linux, the user's
// display languages on Windows.
QStringList systemLanguages();

// The language to speak: the first of wanted ("de_AT.UTF-8@euro", "fr-CA",
// "en") that is English or has a translation in shipped ("de", "fr", "pt_BR"),
// as its name in shipped; empty for English, which is also the answer when
// none has one.
QString chosenLanguage(const QStringList& wanted, const QStringList& shipped);

// The languages of the translations in folder: "de" for
// gravenmoor-tools_de.qm.
QStringList shippedLanguages(const QString& folder);

// Where the programs' translations lie: the folder translations beside the
// program, in the build, the package and on Windows alike.
QString programTranslationsFolder();

// This project's translation in one language and Qt's own (standard buttons,
// file dialogs, the command line's usage), installed in the application while
// it lives. English installs nothing, and so does a language this project's
// catalogue is missing for.
class TranslationsInUse {
public:
    // Needs the QCoreApplication. Qt's own are looked for beside this
    // project's first (where a Windows install keeps them), then where Qt
    // keeps them (Debian's qt6-translations-l10n).
    TranslationsInUse(const QString& folder, const QString& language);
    ~TranslationsInUse();
    TranslationsInUse(const TranslationsInUse&) = delete;
    TranslationsInUse& operator=(const TranslationsInUse&) = delete;

    // The language spoken: empty for English.
    QString language() const { return language_; }
    // Whether this project's and Qt's own were found and installed.
    bool ownInstalled() const { return own_; }
    bool qtInstalled() const { return qt_; }

private:
    bool install(const QStringList& names, const QStringList& folders);

    QString language_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
    bool own_ = false;
    bool qt_ = false;
};

// The language the system asks for, installed from the program's own folder:
// what each program's main does once its application exists.
std::unique_ptr<TranslationsInUse> useSystemLanguage();
