// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Installs the catalogue for the locale into a translator the application
// owns; false, and nothing installed, when there is none.
bool installCatalogue(const QLocale &locale, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, u"_"_s, directory))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void Translations::install()
{
    const QLocale locale = QLocale::system();
    // QTranslator::load(QLocale, ...) goes on down the user's list of
    // languages until a file exists, so someone who puts English first and
    // Russian second (LANGUAGE=en:ru) would get Russian. English is the
    // language the program is written in: the search stops there. Qt ships
    // a qtbase_en for the same reason, so its own search needs no help.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English
            || installCatalogue(language, u"morvadel"_s, QString::fromUtf8(MORVADEL_TRANSLATIONS)))
            break;
    }
    installCatalogue(locale, u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
