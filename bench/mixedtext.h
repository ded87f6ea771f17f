// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

// Appends about `length` characters of text such as people paste: lines of
// words in several faces, sizes, weights and styles, some in the symbol
// face already. Without `lines`, all of it is one paragraph.
void appendMixedText(QTextDocument *document, int length, bool lines = true);
