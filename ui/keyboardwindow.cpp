// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardwindow.h"

#include "application.h"
#include "codeedit.h"
#include "fonts.h"
#include "htmlwriter.h"
#include "keybutton.h"
#include "keysettitle.h"
#include "keytable.h"
#include "sharedundo.h"
#include "splitter.h"
#include "symboledit.h"
#include "textkeeper.h"
#include "typingrelay.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <memory>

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

// Whether marks typed after letters were on when last chosen in a window.
const QString TypeMarksSetting = u"typeMarks"_s;

// The set of keys last chosen in a window, in the settings under the name
// --keys takes it by.
const QString KeySetSetting = u"keys"_s;

Keyboard::KeySet rememberedKeySet()
{
    return Keyboard::keySetNamed(QSettings().value(KeySetSetting).toString()).value_or(Keyboard::DefaultKeySet);
}

void rememberKeySet(Keyboard::KeySet set)
{
    QSettings().setValue(KeySetSetting, Keyboard::keySetName(set).toString());
}

// The text of `document` from `from` to `to`.
QString textBetween(QTextDocument *document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor.selectedText();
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
    , m_keyPanel(new QFrame)
    , m_newText(new QAction(this))
    , m_htmlOfLetters(new QAction(this))
    , m_typeMarks(new QAction(this))
    , m_keySetActions(new QActionGroup(this))
    , m_keySetButtons(new QButtonGroup(this))
    , m_typeMarksBox(new QCheckBox)
    , m_keySet(keys.value_or(rememberedKeySet()))
    , m_sharedUndo(new SharedUndo({m_symbolEdit->document(), [this] { m_symbolEdit->undo(); },
                                   [this] { m_symbolEdit->redo(); }},
                                  {m_codeEdit->document(), [this] { m_codeEdit->undo(); },
                                   [this] { m_codeEdit->redo(); }},
                                  this))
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

    m_keyPanel->setObjectName(u"keyPanel"_s);
    m_keyPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_keyPanel->setLineWidth(1);
    m_keyPanel->setFixedHeight(PanelHeight);
    m_keyPanel->setFont(Fonts::keyFont());

    // The panel, the strip, the code pane and the bar keep their heights;
    // the symbol pane takes what is left.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_symbolEdit, 1);
    layout->addWidget(m_splitter);
    layout->addWidget(m_codeEdit);
    layout->addWidget(m_keyPanel);

    showSelectionsWhenUnfocused();
    buildKeys();
    addNewTextCommand();
    addHtmlCommand();
    addMarksCommand();
    addKeySetCommands();
    layout->addWidget(makeStrip());
    showKeySet(m_keySet);
    connect(m_symbolEdit, &SymbolEdit::lettersConverted, this, &KeyboardWindow::followInCodes);
    watchKeyLetter();
    connect(m_symbolEdit, &SymbolEdit::refused, this, &KeyboardWindow::showRefusal);
    connect(m_codeEdit, &CodeEdit::refused, this, &KeyboardWindow::showRefusal);
    connect(m_symbolEdit, &SymbolEdit::undoRequested, this, [this] { undo(Pane::Symbols); });
    connect(m_symbolEdit, &SymbolEdit::redoRequested, this, [this] { redo(Pane::Symbols); });
    connect(m_codeEdit, &CodeEdit::undoRequested, this, [this] { undo(Pane::Codes); });
    connect(m_codeEdit, &CodeEdit::redoRequested, this, [this] { redo(Pane::Codes); });
    new TypingRelay(this, m_symbolEdit, m_codeEdit);
    m_symbolEdit->setFocus();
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

void KeyboardWindow::addNewTextCommand()
{
    m_newText->setObjectName(u"newText"_s);
    //: The command that empties both panes, to start writing afresh.
    m_newText->setText(tr("New Text"));
    m_newText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_newText->setShortcutContext(Qt::WindowShortcut);
    addAction(m_newText);
    m_symbolEdit->addAction(m_newText);
    m_codeEdit->addAction(m_newText);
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
        m_sharedUndo->record([this] {
            m_symbolEdit->clearText();
            m_codeEdit->replaceAllCodes({});
        });
        m_keyLetters.recorded(std::nullopt);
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
    addAction(m_htmlOfLetters);
    m_symbolEdit->addAction(m_htmlOfLetters);
    m_codeEdit->addAction(m_htmlOfLetters);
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

void KeyboardWindow::addMarksCommand()
{
    m_typeMarks->setObjectName(u"typeMarks"_s);
    //: The command that turns on and off typing marks after letters ("c^" gives č).
    m_typeMarks->setText(tr("Type Marks After Letters"));
    m_typeMarks->setCheckable(true);
    m_symbolEdit->setTypesMarks(QSettings().value(TypeMarksSetting, true).toBool());
    m_typeMarks->setChecked(m_symbolEdit->typesMarks());
    m_typeMarks->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    m_typeMarks->setShortcutContext(Qt::WindowShortcut);
    addAction(m_typeMarks);
    m_symbolEdit->addAction(m_typeMarks);
    m_codeEdit->addAction(m_typeMarks);
    connect(m_typeMarks, &QAction::toggled, m_symbolEdit, &SymbolEdit::setTypesMarks);
    // Remembered for the next start, as the keys chosen are.
    connect(m_typeMarks, &QAction::toggled, this, [](bool on) { QSettings().setValue(TypeMarksSetting, on); });
}

int KeyboardWindow::stripHeight()
{
    return 2 * QFontMetrics(Fonts::windowFont()).height();
}

QSize KeyboardWindow::clientSize()
{
    return DesignedSize + QSize(0, stripHeight());
}

void KeyboardWindow::addKeySetCommands()
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_symbolEdit->addAction(separator);
    m_codeEdit->addAction(separator);
    m_keySetActions->setExclusive(true);
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        auto *choice = new QAction(keySetTitle(set), m_keySetActions);
        choice->setObjectName(u"keySet%1"_s.arg(Keyboard::keySetName(set)));
        choice->setCheckable(true);
        choice->setData(int(set));
        m_symbolEdit->addAction(choice);
        m_codeEdit->addAction(choice);
        // Triggered by the user alone; showing a set only checks it.
        connect(choice, &QAction::triggered, this, [this, set] { chooseKeySet(set); });
    }
}

QWidget *KeyboardWindow::makeStrip()
{
    // In the window from the start: Qt ignores a Tab order between
    // widgets of different windows.
    auto *strip = new QWidget(this);
    strip->setObjectName(u"strip"_s);
    strip->setFixedHeight(stripHeight());
    auto *row = new QHBoxLayout(strip);
    // In line with the keys' outer edges, the choices a few letters apart.
    row->setContentsMargins(GridMargin, 0, GridMargin, 0);
    row->setSpacing(2 * QFontMetrics(font()).averageCharWidth());
    // Reached with Tab after the code pane, but a click leaves the focus
    // where the typing goes, as on the keys (showKeySet).
    QWidget *previous = m_codeEdit;
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        auto *choice = new QRadioButton(keySetTitle(set));
        choice->setObjectName(u"keys%1"_s.arg(Keyboard::keySetName(set)));
        m_keySetButtons->addButton(choice, int(set));
        row->addWidget(choice);
        setTabOrder(previous, choice);
        previous = choice;
    }
    connect(m_keySetButtons, &QButtonGroup::idClicked, this,
            [this](int set) { chooseKeySet(Keyboard::KeySet(set)); });
    row->addStretch(1);
    m_typeMarksBox->setObjectName(u"typeMarksBox"_s);
    m_typeMarksBox->setFocusPolicy(Qt::TabFocus);
    m_typeMarksBox->setText(m_typeMarks->text());
    m_typeMarksBox->setToolTip(m_typeMarks->shortcut().toString(QKeySequence::NativeText));
    m_typeMarksBox->setChecked(m_typeMarks->isChecked());
    connect(m_typeMarksBox, &QCheckBox::toggled, m_typeMarks, &QAction::setChecked);
    connect(m_typeMarks, &QAction::toggled, m_typeMarksBox, &QCheckBox::setChecked);
    row->addWidget(m_typeMarksBox);
    setTabOrder(previous, m_typeMarksBox);
    return strip;
}

void KeyboardWindow::buildKeys()
{
    // Hidden keys are passed over, so that Tab goes through the keys shown,
    // whichever they are.
    QWidget *previous = m_symbolEdit;
    for (const Keyboard::Key &key : Keyboard::keyTable(m_keySet)) {
        auto *button = new KeyButton(key, m_keySet, m_keyPanel);
        m_keys[static_cast<std::size_t>(key.number - 1)] = button;
        button->setGeometry(QRect(keyPosition(key), QSize(KeySize, KeySize)));
        connect(button, &KeyButton::triggered, this, &KeyboardWindow::pressKey);
        connect(button, &KeyButton::moveRequested, this, &KeyboardWindow::moveAmongKeys);
        connect(button, &KeyButton::escapePressed, this, &KeyboardWindow::leaveKeys);
        connect(button, &KeyButton::typed, this, &KeyboardWindow::typeIntoSymbols);
        connect(button, &KeyButton::undoRequested, this, [this] { undo(Pane::Symbols); });
        connect(button, &KeyButton::redoRequested, this, [this] { redo(Pane::Symbols); });
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_codeEdit);
}

void KeyboardWindow::showKeySet(Keyboard::KeySet set)
{
    m_keySet = set;
    const std::array<Keyboard::Key, Keyboard::KeyCount> &keys = Keyboard::keyTable(set);
    // Moved before any key is hidden: Qt would hand the focus of a hidden
    // key on along the Tab order.
    const auto focused = std::find(m_keys.begin(), m_keys.end(), focusWidget());
    if (focused != m_keys.end()) {
        const Keyboard::Key *to = Keyboard::KeyGrid::nearest(set, (*focused)->key());
        if (to)
            m_keys[static_cast<std::size_t>(to->number - 1)]->setFocus(Qt::OtherFocusReason);
        else
            m_symbolEdit->setFocus(Qt::OtherFocusReason);
    }
    for (KeyButton *button : m_keys) {
        const Keyboard::Key &key = keys[static_cast<std::size_t>(button->key().number - 1)];
        button->setKey(key, set);
        button->setVisible(key.visible);
    }
    m_symbolEdit->setKeySet(set);
    for (QAction *choice : m_keySetActions->actions())
        choice->setChecked(choice->data().toInt() == int(set));
    // Tab reaches the choice shown, and the arrows the other, as in any
    // group of radio buttons; Qt sees to that only once one has had the
    // focus.
    for (QAbstractButton *choice : m_keySetButtons->buttons()) {
        const bool shown = m_keySetButtons->id(choice) == int(set);
        choice->setChecked(shown);
        choice->setFocusPolicy(shown ? Qt::TabFocus : Qt::NoFocus);
    }
}

void KeyboardWindow::chooseKeySet(Keyboard::KeySet set)
{
    showKeySet(set);
    rememberKeySet(set);
}

QPoint KeyboardWindow::keyPosition(const Keyboard::Key &key)
{
    const int gap = key.column >= VowelColumn ? VowelGap : 0;
    return {GridMargin + KeySize * key.column + gap, GridMargin + KeySize * key.row};
}

void KeyboardWindow::pressKey(const Keyboard::Key &key, bool byMouse)
{
    if (byMouse)
        m_symbolEdit->setFocus(Qt::OtherFocusReason);
    m_sharedUndo->record([this, &key] {
        m_symbolEdit->typeCaption(key.caption);
        m_codeEdit->insertCode(key.code);
    });
    m_keyLetters.recorded({m_symbolEdit->textCursor().position() - int(key.caption.size()), key.caption.toString(),
                           m_codeEdit->textCursor().position(), key.code.toString()});
}

void KeyboardWindow::followInCodes(int position, const QString &before, const QString &after)
{
    if (!m_keyLetters.current())
        return;
    const KeyLetters::Letter letter = *m_keyLetters.current();
    // The mark went in right after the letter, and what it remade is the
    // letter's end, or nothing of it (a glottal stop after it).
    const int kept = position - letter.position;
    if (kept < 0 || kept > letter.text.size() || QStringView(letter.text).sliced(kept) != before
        || textBetween(m_symbolEdit->document(), letter.position, position) != QStringView(letter.text).first(kept))
        return;
    const QTextCursor codeCaret = m_codeEdit->textCursor();
    const int codeStart = letter.codeEnd - int(letter.code.size());
    if (codeCaret.position() != letter.codeEnd || codeStart < 0
        || textBetween(m_codeEdit->document(), codeStart, letter.codeEnd) != letter.code)
        return;
    const QString remade = letter.text.first(kept) + after;
    // The code of a key's letter is that key's own.
    const QString code = Keyboard::HtmlWriter::html(remade);
    // The letter's conversion is already the symbol pane's last step; the
    // code's joins it.
    m_sharedUndo->record([this, &letter, &code] { m_codeEdit->replaceCodeBeforeCaret(letter.code.size(), code); });
    m_keyLetters.recorded({letter.position, remade, codeStart + int(code.size()), code});
}

void KeyboardWindow::watchKeyLetter()
{
    connect(m_symbolEdit->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int) {
        const std::optional<KeyLetters::Letter> &letter = m_keyLetters.current();
        if (m_sharedUndo->isStepping() || !letter)
            return;
        // Typing after the letter leaves it as it is. A conversion remakes
        // it from within, through the mark just typed after it, and says so
        // next (followInCodes).
        const int end = letter->position + int(letter->text.size());
        if (from >= end || (from >= letter->position && from + removed > end))
            return;
        m_keyLetters.forget();
    });
    connect(m_codeEdit->document(), &QTextDocument::contentsChange, this, [this] {
        if (!m_sharedUndo->isStepping())
            m_keyLetters.forget();
    });
}

void KeyboardWindow::undo(Pane pane)
{
    if (m_sharedUndo->undo()) {
        m_keyLetters.undone();
        return;
    }
    if (pane == Pane::Codes)
        m_codeEdit->undo();
    else
        m_symbolEdit->undo();
}

void KeyboardWindow::redo(Pane pane)
{
    if (m_sharedUndo->redo()) {
        m_keyLetters.redone();
        return;
    }
    if (pane == Pane::Codes)
        m_codeEdit->redo();
    else
        m_symbolEdit->redo();
}

void KeyboardWindow::moveAmongKeys(const Keyboard::Key &from, Keyboard::Direction direction)
{
    const Keyboard::Key &to = Keyboard::KeyGrid::neighbour(m_keySet, from, direction);
    if (to.number != from.number)
        m_keys[static_cast<std::size_t>(to.number - 1)]->setFocus(Qt::TabFocusReason);
}

void KeyboardWindow::leaveKeys()
{
    // Back to the typing where it was: the caret has followed every key.
    m_symbolEdit->setFocus(Qt::OtherFocusReason);
}

void KeyboardWindow::typeIntoSymbols(const QKeyEvent &typed)
{
    // Handed over as the key press it was rather than as text, so that
    // whatever the pane makes of typing holds here too.
    const std::unique_ptr<QKeyEvent> press(typed.clone());
    QCoreApplication::sendEvent(m_symbolEdit, press.get());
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
    if (keys)
        showKeySet(*keys);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void KeyboardWindow::showRefusal(const QString &reason)
{
    QMessageBox::warning(this, Application::title(), reason);
}
