// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The m17n input methods art-ithkuil.mim and art-ithkuil-2023.mim through
// libm17n itself, as IBus and Fcitx use them: every key by its sequence,
// the table of typing cases and the sample sentences that the symbol pane's
// engine types, every key after every letter, and BackSpace, committed
// text compared code point for code point. HOME is a fresh folder whose
// .m17n.d holds the built methods.

#include "comparetext.h"
#include "inputmethod.h"
#include "inputmethodrows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <m17n.h>

using namespace Keyboard;
using namespace Qt::StringLiterals;

namespace {

QString fromMText(MText *mt)
{
    QByteArray buf(4 * mtext_len(mt) + 16, Qt::Uninitialized);
    const int n = mconv_encode_buffer(Mcoding_utf_8, mt, reinterpret_cast<unsigned char *>(buf.data()), int(buf.size()));
    return QString::fromUtf8(buf.constData(), std::max(n, 0));
}

} // namespace

class TestM17n : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKey_data();
    void everyKey();
    void typing_data();
    void typing();
    void backSpace_data();
    void backSpace();
    void everyKeyAfterEveryLetter_data();
    void everyKeyAfterEveryLetter();

private:
    // What an editor gets from typing `keys` into the set's method:
    // committed text, and the keys the method leaves to the editor as
    // themselves. '\b' is BackSpace; a Space at the end commits what is
    // being composed.
    QString type(KeySet set, const QString &keys);

    QTemporaryDir m_home;
    MInputMethod *m_im[std::size(KeySets)] = {};
};

void TestM17n::initTestCase()
{
    QVERIFY(m_home.isValid());
    const QString dir = m_home.filePath(u".m17n.d"_s);
    QVERIFY(QDir().mkpath(dir));
    for (const KeySet set : KeySets) {
        const QString file = u"art-"_s + m17nName(set) + u".mim"_s;
        QVERIFY2(QFile::copy(QString::fromUtf8(MORVADEL_MIM_DIR "/") + file, dir + u'/' + file), qPrintable(file));
    }
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("M17NDIR");
    M17N_INIT();
    QVERIFY2(!merror_code, "libm17n does not start");
    for (const KeySet set : KeySets) {
        MInputMethod *&im = m_im[std::size_t(set)];
        im = minput_open_im(msymbol("art"), msymbol(m17nName(set).toUtf8().constData()), nullptr);
        QVERIFY2(im, qPrintable(u"libm17n does not open art-%1 from ~/.m17n.d"_s.arg(m17nName(set))));
    }
}

void TestM17n::cleanupTestCase()
{
    for (MInputMethod *im : m_im) {
        if (im)
            minput_close_im(im);
    }
    M17N_FINI();
}

QString TestM17n::type(KeySet set, const QString &keys)
{
    MInputContext *ic = minput_create_ic(m_im[std::size_t(set)], nullptr);
    if (!ic)
        return u"(no input context)"_s;
    QString out;
    for (const QChar c : keys + u' ') {
        const QByteArray name = c == u'\b' ? "BackSpace"_ba : c == u' ' ? "space"_ba : QString(c).toUtf8();
        const MSymbol key = msymbol(name.constData());
        if (minput_filter(ic, key, nullptr))
            continue;
        MText *produced = mtext();
        const int handled = minput_lookup(ic, key, nullptr, produced);
        out += fromMText(produced);
        m17n_object_unref(produced);
        if (handled != 0) {
            // The editor's own handling of a key the method passes on.
            if (c == u'\b')
                out.chop(1);
            else
                out += c;
        }
    }
    minput_destroy_ic(ic);
    if (out.endsWith(u' '))
        out.chop(1);
    return out;
}

void TestM17n::everyKey_data()
{
    addEveryKeyRows();
}

void TestM17n::everyKey()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(set, keys), expected);
}

// The table that the symbol pane's engine is held to, and the sample
// sentences, through libm17n: the same text.
void TestM17n::typing_data()
{
    addTypingRows();
}

void TestM17n::typing()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(set, keys), expected);
}

// BackSpace while a letter is being composed takes back its last key, as
// in m17n-db's methods; once the letter is committed, and after an escape
// (which commits at once), it is the editor's, which deletes the last
// character shown.
void TestM17n::backSpace_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    const KeySet old = KeySet::Ithkuil2004, now = KeySet::NewIthkuil2023;
    QTest::newRow("c' BackSpace") << old << u"c'\b"_s << u"c"_s;
    QTest::newRow("c' BackSpace '") << old << u"c'\b'"_s << u"c\u02BC"_s;
    QTest::newRow("r</ BackSpace") << old << u"r</\b"_s << u"ŗ"_s;
    QTest::newRow("r</ BackSpace twice") << old << u"r</\b\b"_s << u"r"_s;
    QTest::newRow("a BackSpace") << old << u"la a\b"_s << u"la "_s;
    QTest::newRow("a// BackSpace") << old << u"a//\b"_s << u"a"_s;
    QTest::newRow("c'' BackSpace") << old << u"c''\b"_s << u"c\u02BC"_s;
    QTest::newRow("l, BackSpace") << old << u"l,\b"_s << u"l"_s;
    QTest::newRow("c' space BackSpace") << old << u"c' \b"_s << u"c\u02BC"_s;
    QTest::newRow("BackSpace alone") << old << u"la\b\b"_s << QString();
    QTest::newRow("New: a=/ BackSpace") << now << u"a=/\b"_s << u"ä"_s;
    QTest::newRow("New: t' BackSpace") << now << u"t'\b"_s << u"t"_s;
}

void TestM17n::backSpace()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(set, keys), expected);
}

void TestM17n::everyKeyAfterEveryLetter_data()
{
    addKeySetRows();
}

void TestM17n::everyKeyAfterEveryLetter()
{
    QFETCH(KeySet, set);
    checkEveryKeyAfterEveryLetter(set, [&](const QString &keys) { return type(set, keys); });
}

QTEST_GUILESS_MAIN(TestM17n)
#include "tst_m17n.moc"
