// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QString>
#include <QStringView>

#include <optional>

// The characters to type for `text` to come out exactly with the set's keys
// shown: each letter by its shortest keys, with the escapes where the
// letter before would take them ("thh" for t and h, "k''" for k and the
// glottal stop); nothing when no typing gives it (an apostrophe that is a
// glottal stop at a word's start comes only from its key). Each letter's
// keys are the input methods' own (KeystrokeTree), for tests that ask
// whether a text can be typed at all and what libm17n makes of the keys.
std::optional<QString> keystrokesFor(Keyboard::KeySet set, QStringView text);
