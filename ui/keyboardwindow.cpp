// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardwindow.h"

#include "application.h"
#include "codeedit.h"
#include "fonts.h"
#include "htmlwriter.h"
#include "keysetchooser.h"
#include "symboledit.h"
#include "textkeeper.h"
#include "typinghistory.h"
#include "stressplacer.h"
#include "wordcheckmarks.h"
#include "typingrelay.h"

#include <QAction>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPalette>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The most HTML the code pane takes from one command: Qt lays out a
// paragraph whole, and this much in one line takes it about a second
// (bench_html's HtmlCommandOneParagraph).
constexpr qsizetype LongestHtml = 4'000'000;

// A pane that loses the focus keeps its selection, which a key press or
// the HTML command still acts on, so it keeps showing it, also while the
// pane's own menu is open. Qt paints an unfocused selection from the
// Inactive group, which platforms fill unhelpfully: without a platform
// theme it equals the focused pane's highlight, and Windows gives #f5f5f5
// on white, which shows nothing. Half way from the base to the highlight
// shows on light and dark palettes alike and tells the panes apart; the
// selected letters take whichever text colour stands out more on it.
void showSelectionWhenUnfocused(QWidget *pane, const QPalette &from)
{
    const QColor base = from.color(QPalette::Active, QPalette::Base);
    const QColor highlight = from.color(QPalette::Active, QPalette::Highlight);
    const QColor inactive((base.red() + highlight.red()) / 2, (base.green() + highlight.green()) / 2,
                          (base.blue() + highlight.blue()) / 2);
    const auto distance = [&inactive](QColor text) { return std::abs(qGray(text.rgb()) - qGray(inactive.rgb())); };
    const QColor plain = from.color(QPalette::Active, QPalette::Text);
    const QColor highlighted = from.color(QPalette::Active, QPalette::HighlightedText);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     distance(plain) >= distance(highlighted) ? plain : highlighted);
    pane->setPalette(palette);
}

// The symbol pane's smallest height: one whole line of its face, whose
// ascent and descent hold the marks above and the descenders and cedillas
// below, inside the document's margins and the pane's frame, so that the
// line is neither cut off nor scrolled. Never less than any pane's.
int smallestSymbolPane(const QTextEdit &pane)
{
    const qreal line = QFontMetricsF(pane.font()).height() + 2 * pane.document()->documentMargin();
    return std::max(Splitter::MinimumPane, qCeil(line) + 2 * pane.frameWidth());
}

} // namespace

// A fixed size alone leaves Windows' resizing frame on the window, which
// then drags out a blank area: Qt takes the frame away for this hint only.
KeyboardWindow::KeyboardWindow(std::optional<Keyboard::KeySet> keys, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_symbolEdit(new SymbolEdit)
    , m_codeEdit(new CodeEdit)
    , m_splitter(new Splitter(m_symbolEdit, m_codeEdit))
    , m_chooser(new KeySetChooser(keys, this))
    , m_keyPanel(new KeyPanel(m_chooser->keySet(), this))
    , m_newText(new QAction(this))
    , m_htmlOfLetters(new QAction(this))
    , m_history(new TypingHistory(*m_symbolEdit, *m_codeEdit, this))
    , m_wordMarks(new WordCheckMarks(*m_symbolEdit))
    , m_checkWords(new QAction(this))
{
    setObjectName(u"keyboardWindow"_s);
    setWindowTitle(tr("Ithkuil Virtual Keyboard"));
    setFont(Fonts::windowFont());
    setFixedSize(clientSize());
    move(DesignedPosition);

    m_symbolEdit->setObjectName(u"symbolEdit"_s);
    m_symbolEdit->setFont(Fonts::symbolFont());
    m_symbolEdit->setMinimumHeight(smallestSymbolPane(*m_symbolEdit));
    //: What a screen reader calls the pane the keys type their letters into.
    m_symbolEdit->setAccessibleName(tr("Symbol pane"));

    m_splitter->setObjectName(u"splitter"_s);

    m_codeEdit->setObjectName(u"codeEdit"_s);
    m_codeEdit->setFixedHeight(CodePaneHeight);
    //: What a screen reader calls the pane that collects the keys' HTML.
    m_codeEdit->setAccessibleName(tr("Code pane"));

    m_chooser->setFixedHeight(stripHeight());

    // The panel, the strip, the code pane and the bar keep their heights;
    // the symbol pane takes what is left.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_symbolEdit, 1);
    layout->addWidget(m_splitter);
    layout->addWidget(m_codeEdit);
    layout->addWidget(m_keyPanel);
    layout->addWidget(m_chooser);
    // Tab goes from the symbol pane through the keys to the code pane,
    // then to the strip.
    setTabOrder(m_keyPanel->chainTabOrder(m_symbolEdit), m_codeEdit);
    m_chooser->chainTabOrder(m_codeEdit);

    showSelectionsWhenUnfocused();
    addNewTextCommand();
    addHtmlCommand();
    addCommand(m_chooser->typeMarksAction());
    for (QAction *choice : m_chooser->keySetActions()) {
        m_symbolEdit->addAction(choice);
        m_codeEdit->addAction(choice);
    }
    addWordCommands();
    // The marks follow the rules of the keys shown.
    m_symbolEdit->setKeySet(m_chooser->keySet());
    m_symbolEdit->setTypesMarks(m_chooser->typesMarks());
    connect(m_chooser, &KeySetChooser::keySetChosen, this, &KeyboardWindow::showKeySet);
    connect(m_chooser, &KeySetChooser::typesMarksChanged, m_symbolEdit, &SymbolEdit::setTypesMarks);

    connect(m_keyPanel, &KeyPanel::keyPressed, this, &KeyboardWindow::pressKey);
    connect(m_keyPanel, &KeyPanel::leaveRequested, this, &KeyboardWindow::leaveKeys);
    connect(m_keyPanel, &KeyPanel::undoRequested, this, [this] { m_history->undo(TypingHistory::Pane::Symbols); });
    connect(m_keyPanel, &KeyPanel::redoRequested, this, [this] { m_history->redo(TypingHistory::Pane::Symbols); });
    connect(m_symbolEdit, &SymbolEdit::refused, this, &KeyboardWindow::showRefusal);
    connect(m_codeEdit, &CodeEdit::refused, this, &KeyboardWindow::showRefusal);
    new TypingRelay(this, m_symbolEdit, m_codeEdit);
    m_symbolEdit->setFocus();
}

Keyboard::KeySet KeyboardWindow::keySet() const
{
    return m_chooser->keySet();
}

void KeyboardWindow::showSelectionsWhenUnfocused()
{
    showSelectionWhenUnfocused(m_symbolEdit, palette());
    showSelectionWhenUnfocused(m_codeEdit, palette());
}

void KeyboardWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new desktop palette, such as a switch to a dark one, brings new
    // colours to take the unfocused selections' from.
    if (event->type() == QEvent::PaletteChange)
        showSelectionsWhenUnfocused();
}

void KeyboardWindow::addCommand(QAction *command)
{
    addAction(command);
    m_symbolEdit->addAction(command);
    m_codeEdit->addAction(command);
}

void KeyboardWindow::addNewTextCommand()
{
    m_newText->setObjectName(u"newText"_s);
    //: The command that empties both panes, to start writing afresh.
    m_newText->setText(tr("New Text"));
    m_newText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_newText->setShortcutContext(Qt::WindowShortcut);
    addCommand(m_newText);
    connect(m_newText, &QAction::triggered, this, &KeyboardWindow::newText);
    // Empty panes leave nothing to start afresh from.
    const auto update = [this] {
        m_newText->setEnabled(!m_symbolEdit->document()->isEmpty() || !m_codeEdit->document()->isEmpty());
    };
    update();
    connect(m_symbolEdit, &QTextEdit::textChanged, this, update);
    connect(m_codeEdit, &QPlainTextEdit::textChanged, this, update);
}

void KeyboardWindow::newText()
{
    const bool symbols = !m_symbolEdit->document()->isEmpty();
    const bool codes = !m_codeEdit->document()->isEmpty();
    // One pane alone is emptied as a step of its own: a step of both needs
    // a change in both to take back.
    if (symbols && codes) {
        m_history->editBoth([this] {
            m_symbolEdit->clearText();
            m_codeEdit->replaceAllCodes({});
        });
    } else if (symbols) {
        m_symbolEdit->clearText();
    } else if (codes) {
        m_codeEdit->replaceAllCodes({});
    }
}

void KeyboardWindow::addHtmlCommand()
{
    m_htmlOfLetters->setObjectName(u"htmlOfLetters"_s);
    m_htmlOfLetters->setText(tr("HTML of All Text"));
    m_htmlOfLetters->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    m_htmlOfLetters->setShortcutContext(Qt::WindowShortcut);
    addCommand(m_htmlOfLetters);
    connect(m_htmlOfLetters, &QAction::triggered, this, &KeyboardWindow::writeHtmlOfLetters);
    // The menus say what the command will write: all the text, or the
    // selection.
    connect(m_symbolEdit, &QTextEdit::copyAvailable, this, [this](bool selection) {
        m_htmlOfLetters->setText(selection ? tr("HTML of Selected Text") : tr("HTML of All Text"));
    });
    // An empty symbol pane has nothing to write; the command would only
    // empty the code pane.
    m_htmlOfLetters->setEnabled(false);
    connect(m_symbolEdit, &QTextEdit::textChanged, this,
            [this] { m_htmlOfLetters->setEnabled(!m_symbolEdit->document()->isEmpty()); });
}

int KeyboardWindow::stripHeight()
{
    return 2 * QFontMetrics(Fonts::windowFont()).height();
}

QSize KeyboardWindow::clientSize()
{
    return DesignedSize + QSize(0, stripHeight());
}

void KeyboardWindow::showKeySet(Keyboard::KeySet set)
{
    m_keyPanel->setKeySet(set);
    m_symbolEdit->setKeySet(set);
    followWordCheck();
}

namespace {

// Whether the words of the symbol pane are checked while the New Ithkuil
// keys are shown: on until the user turns it off.
const auto CheckWordsSetting = u"checkNewIthkuilWords"_s;

} // namespace

void KeyboardWindow::addWordCommands()
{
    m_checkWords->setObjectName(u"checkWords"_s);
    m_checkWords->setText(tr("Check New Ithkuil Words"));
    m_checkWords->setCheckable(true);
    m_checkWords->setChecked(QSettings().value(CheckWordsSetting, true).toBool());
    addCommand(m_checkWords);
    connect(m_checkWords, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(CheckWordsSetting, on);
        followWordCheck();
    });
    const struct {
        const char *name;
        const char *text;
        Qt::Key key;
        Keyboard::StressPlacer::Syllable syllable;
    } stresses[] = {
        {"stressLast", QT_TR_NOOP("Stress on the Last Syllable"), Qt::Key_1, Keyboard::StressPlacer::Syllable::Last},
        {"stressNextToLast", QT_TR_NOOP("Stress on the Next to Last"), Qt::Key_2,
         Keyboard::StressPlacer::Syllable::NextToLast},
        {"stressThirdFromLast", QT_TR_NOOP("Stress on the Third from Last"), Qt::Key_3,
         Keyboard::StressPlacer::Syllable::ThirdFromLast},
    };
    for (const auto &stress : stresses) {
        auto *command = new QAction(tr(stress.text), this);
        command->setObjectName(QString::fromLatin1(stress.name));
        command->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | stress.key));
        command->setShortcutContext(Qt::WindowShortcut);
        addCommand(command);
        const int syllable = int(stress.syllable);
        connect(command, &QAction::triggered, this, [this, syllable] { placeStress(syllable); });
        m_stressCommands.append(command);
    }
    for (QAction *entry : m_wordMarks->menuEntries())
        m_symbolEdit->addAction(entry);
    followWordCheck();
}

void KeyboardWindow::followWordCheck()
{
    const bool newIthkuil = m_chooser->keySet() == Keyboard::KeySet::NewIthkuil2023;
    m_checkWords->setVisible(newIthkuil);
    for (QAction *command : std::as_const(m_stressCommands))
        command->setVisible(newIthkuil);
    m_wordMarks->setActive(newIthkuil && m_checkWords->isChecked());
}

void KeyboardWindow::placeStress(int syllable)
{
    const auto [start, end] = m_wordMarks->wordAt(m_symbolEdit->textCursor().position());
    if (start < 0) {
        showRefusal(tr("Put the caret in a word to place its stress."));
        return;
    }
    QTextCursor word(m_symbolEdit->document());
    word.setPosition(start);
    word.setPosition(end, QTextCursor::KeepAnchor);
    const QString letters = word.selectedText();
    const auto placed = Keyboard::StressPlacer::place(letters, Keyboard::StressPlacer::Syllable(syllable));
    if (placed.reason) {
        showRefusal(QCoreApplication::translate("WordChecker", placed.reason).arg(letters));
        return;
    }
    // Only the letters that change, so that the last key's letter, when
    // it is one of them, has its code follow.
    qsizetype same = 0;
    while (same < letters.size() && same < placed.word.size() && letters.at(same) == placed.word.at(same))
        ++same;
    if (same == letters.size() && same == placed.word.size())
        return;
    qsizetype sameEnd = 0;
    while (sameEnd < letters.size() - same && sameEnd < placed.word.size() - same
           && letters.at(letters.size() - 1 - sameEnd) == placed.word.at(placed.word.size() - 1 - sameEnd))
        ++sameEnd;
    m_history->replaceLetters(start + int(same), int(letters.size() - same - sameEnd),
                              placed.word.sliced(same, placed.word.size() - same - sameEnd));
}

void KeyboardWindow::pressKey(const Keyboard::Key &key, bool byMouse)
{
    if (byMouse)
        m_symbolEdit->setFocus(Qt::OtherFocusReason);
    m_history->pressKey(key);
}

void KeyboardWindow::leaveKeys()
{
    // Back to the typing where it was: the caret has followed every key.
    m_symbolEdit->setFocus(Qt::OtherFocusReason);
}

void KeyboardWindow::writeHtmlOfLetters()
{
    QTextCursor letters = m_symbolEdit->textCursor();
    if (!letters.hasSelection())
        letters.select(QTextCursor::Document);
    // Unlike toPlainText(), keeps no-break spaces what they are. A
    // selection ends its paragraphs with U+2029, and Shift+Enter breaks a
    // line with U+2028: both are line breaks to the user.
    QString text = letters.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    const QString html = Keyboard::HtmlWriter::html(text);
    if (html.size() > LongestHtml) {
        showRefusal(tr("The HTML of this text is too long for the code pane: more than %L1 "
                       "characters. Select part of the text and try again.")
                        .arg(LongestHtml));
        return;
    }
    // Not written out of sight: a closed code pane opens to show it.
    m_splitter->openLower();
    m_codeEdit->replaceAllCodes(html);
}

void KeyboardWindow::keepText(const QString &folder)
{
    auto *keeper = new TextKeeper(m_symbolEdit, m_codeEdit, TextStore(folder), this);
    connect(keeper, &TextKeeper::failed, this, &KeyboardWindow::showRefusal);
    const QString problem = keeper->restore();
    if (!problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { showRefusal(problem); });
}

void KeyboardWindow::comeForward(std::optional<Keyboard::KeySet> keys)
{
    if (keys) {
        m_chooser->showKeySet(*keys);
        showKeySet(*keys);
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void KeyboardWindow::showRefusal(const QString &reason)
{
    QMessageBox::warning(this, Application::title(), reason);
}
