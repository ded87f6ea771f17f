// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wordfinding.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTextCursor>

class QAction;
class QTextEdit;
class QWidget;

// The wavy underlines under the words of a pane that break a rule of New
// Ithkuil's shape, as a spell checker draws them. They are drawn over the
// pane, never put into its text or its layout, so that copying, the HTML
// and undo see the text as it is. A word is judged once the caret has left
// it, and after an edit only the words the edit touched are judged again,
// so that typing costs the same in a long text. Pointing at an underlined
// word shows its finding; the pane's menu on it says it too, and offers to
// ignore the word for the rest of the run.
class WordCheckMarks : public QObject
{
    Q_OBJECT

public:
    explicit WordCheckMarks(QTextEdit &pane);
    ~WordCheckMarks() override;

    // Off, nothing is judged and nothing drawn; on, the whole text is
    // judged again.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    // The words underlined, in order, each with its first finding.
    struct Mark {
        // Where the word is: moved with each edit, as a cursor would be,
        // without asking the layout where it is.
        int start;
        int end;
        Keyboard::WordFinding finding;
    };
    const QList<Mark> &marks() const { return m_marks; }
    // The mark over the character at `position`, if any.
    const Mark *markAt(int position) const;

    // The start and end of the word at `position` (the caret's word, where
    // the caret is right after it), or -1 and -1.
    std::pair<int, int> wordAt(int position) const;

    // The entries the pane's menu shows on an underlined word: the finding,
    // greyed, and "Ignore" for it. Hidden elsewhere.
    QList<QAction *> menuEntries() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textChanged(int position, int removed, int added);
    void caretMoved();
    // Judges the words between `from` and `to`, widened to whole words,
    // and puts their marks in place of the old ones there. Near a
    // carrier, the words around whose foreignness changed are judged too.
    void judge(int from, int to);
    void judgeAll();
    void judgeAroundCarriers(int from, int to);
    // Takes away the marks of the words between `from` and `to`, and says
    // whether there were any.
    bool dropMarks(int from, int to);
    // Marks the word at `start` where it breaks a rule, unless it is the
    // caret's word or ignored.
    bool markWord(int start, QStringView word, std::pair<int, int> caretWord);
    QString textBetween(int from, int to) const;
    // Repaints the marks between `from` and `to`, once the pane has laid
    // out what changed.
    void repaintLater(int from, int to);
    void repaintJudged();
    void layoutUpdated();
    bool isWordCharacter(int position) const;
    void prepareMenu(int position);
    void ignoreMenuWord();
    void paintMarks(QWidget &overlay);

    class Overlay;
    QTextEdit &m_pane;
    // The pane's viewport owns it, and may go first.
    QPointer<Overlay> m_overlay;
    QList<Mark> m_marks;
    // Where the carriers are, each with the end of the text an edit in
    // which may change its foreign words (its sentence's end, or as far as
    // they may run), and where the words they leave unchecked begin; moved
    // with each edit as the marks are. An edit in a carrier's reach judges
    // again the words whose foreignness it changed, and no others.
    struct Reach {
        int start;
        int end;
    };
    QList<Reach> m_carriers;
    QList<int> m_foreignWords;
    QSet<QString> m_ignored;
    // The word the caret is in, which is judged once the caret leaves it.
    int m_pendingStart = -1;
    int m_pendingEnd = -1;
    bool m_active = false;
    // An edit that the pane has not laid out yet.
    bool m_edited = false;
    // What has been judged since the overlay was last told to repaint.
    int m_repaintFrom = -1;
    int m_repaintTo = -1;
    QAction *m_findingEntry;
    QAction *m_ignoreEntry;
    QString m_menuWord;
};
