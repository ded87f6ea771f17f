// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the language the system asks for: run once for each
// locale, with MORVADEL_TEST_LANGUAGE naming the language the program
// should then speak ("ru" or "en").

#include "keyboardwindow.h"
#include "widgettest.h"
#include "widgethelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panes_data();
    void panes();
    void keyToolTip();
    void contextMenu_data();
    void contextMenu();
    void title();
    void htmlCommand();
    void keySetChoices();

private:
    bool russian() const { return m_language == u"ru"_s; }
    // The menu a right click on the pane opens, as Qt makes it.
    static std::unique_ptr<QMenu> contextMenuOf(QWidget *pane);

    QString m_language = qEnvironmentVariable("MORVADEL_TEST_LANGUAGE");
    KeyboardWindow m_window;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(m_language == u"ru"_s || m_language == u"en"_s, "MORVADEL_TEST_LANGUAGE must be ru or en");
    qInfo("Locale %s, languages %s", qPrintable(QLocale::system().name()),
          qPrintable(QLocale::system().uiLanguages().join(u", "_s)));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestTranslations::panes_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("inEnglish");
    QTest::addColumn<QString>("inRussian");
    QTest::addRow("symbol pane") << u"symbolEdit"_s << u"Symbol pane"_s << u"Область символов"_s;
    QTest::addRow("code pane") << u"codeEdit"_s << u"Code pane"_s << u"Область кода"_s;
}

void TestTranslations::panes()
{
    QFETCH(QString, objectName);
    QFETCH(QString, inEnglish);
    QFETCH(QString, inRussian);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_window.findChild<QWidget *>(objectName));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), russian() ? inRussian : inEnglish);
}

void TestTranslations::keyToolTip()
{
    auto *key = m_window.findChild<QAbstractButton *>(u"key4"_s);
    QVERIFY(key);
    QTextDocument shown;
    shown.setHtml(hover(key));
    const QString text = shown.toPlainText();
    QVERIFY2(text.contains(russian() ? u"HTML-код: &ccedil;"_s : u"HTML: &ccedil;"_s), qPrintable(text));
    // The Unicode names are the standard's, in every language.
    QVERIFY2(text.contains(u"LATIN SMALL LETTER C WITH CEDILLA"_s), qPrintable(text));
}

std::unique_ptr<QMenu> TestTranslations::contextMenuOf(QWidget *pane)
{
    if (auto *edit = qobject_cast<QTextEdit *>(pane))
        return std::unique_ptr<QMenu>(edit->createStandardContextMenu());
    if (auto *edit = qobject_cast<QPlainTextEdit *>(pane))
        return std::unique_ptr<QMenu>(edit->createStandardContextMenu());
    return nullptr;
}

void TestTranslations::contextMenu_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addRow("symbol pane") << u"symbolEdit"_s;
    QTest::addRow("code pane") << u"codeEdit"_s;
}

void TestTranslations::contextMenu()
{
    QFETCH(QString, objectName);
    const std::unique_ptr<QMenu> menu = contextMenuOf(m_window.findChild<QWidget *>(objectName));
    QVERIFY(menu);

    // What Qt's own catalogue says, read from the very file the program
    // should have loaded rather than written down here.
    QTranslator qtbase;
    if (russian())
        QVERIFY(qtbase.load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QStringList expected;
    for (const char *source : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        const QString translated = qtbase.translate("QWidgetTextControl", source);
        if (russian())
            QVERIFY2(!translated.isEmpty() && translated != QLatin1String(source), source);
        expected << (translated.isEmpty() ? QString::fromLatin1(source) : translated);
    }

    QStringList shown;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        // The shortcut follows a tab.
        if (!action->isSeparator())
            shown << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(shown, expected);
}

// What task bars show and screen readers announce.
void TestTranslations::title()
{
    QCOMPARE(m_window.windowTitle(), russian() ? u"Виртуальная клавиатура Ithkuil"_s : u"Ithkuil Virtual Keyboard"_s);
}

// The command's name says what it will write: all the text, or the
// selection.
void TestTranslations::htmlCommand()
{
    auto *command = m_window.findChild<QAction *>(u"htmlOfLetters"_s);
    QVERIFY(command);
    auto *symbols = m_window.findChild<QTextEdit *>(u"symbolEdit"_s);
    QVERIFY(symbols);
    QCOMPARE(command->text(), russian() ? u"HTML-код всего текста"_s : u"HTML of All Text"_s);
    symbols->setPlainText(u"ab"_s);
    symbols->selectAll();
    QCOMPARE(command->text(), russian() ? u"HTML-код выделенного текста"_s : u"HTML of Selected Text"_s);
    symbols->clear();
}

// The choice of keys in the strip and in the menus, and the marks in the
// strip, whole in the window in either language.
void TestTranslations::keySetChoices()
{
    const QStringList names{u"keys2004"_s, u"keys2023"_s, u"typeMarksBox"_s};
    const QStringList english{u"Ithkuil (2004)"_s, u"New Ithkuil (2023)"_s, u"Type Marks After Letters"_s};
    const QStringList inRussian{u"Ithkuil (2004)"_s, u"Новый Ithkuil (2023)"_s, u"Знаки после букв"_s};
    int right = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *choice = m_window.findChild<QAbstractButton *>(names[i]);
        QVERIFY(choice);
        QCOMPARE(choice->text(), russian() ? inRussian[i] : english[i]);
        QVERIFY2(choice->width() >= choice->sizeHint().width() && choice->x() > right, qPrintable(names[i]));
        right = choice->geometry().right();
        if (i < 2) {
            auto *action = m_window.findChild<QAction *>(u"keySet%1"_s.arg(names[i].mid(4)));
            QVERIFY(action);
            QCOMPARE(action->text(), choice->text());
        }
    }
    QVERIFY(right < m_window.width());
}

MORVADEL_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
