// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key.h"

#include <array>

namespace Keyboard {

// Every key of the keyboard, in key-number order. The codes are fixed text,
// not computed from the captions: they are what users have been pasting into
// their pages, and a few of them are deliberately not the shortest spelling
// (the raw right quotation mark of key 104, named entities for Latin-1).
// Keys 105..110 hold grid places but are never shown.
// clang-format off
inline constexpr std::array<Key, KeyCount> KeyTable {{
    // key col row caption                  visible code
    {   1,  0, 0, u"c",                      true , u"c"                 },
    {   2,  0, 1, u"c\u02BC",                true , u"c&#700;"           },
    {   3,  0, 2, u"c\u02B0",                true , u"c&#688;"           },
    {   4,  0, 3, u"\u00E7",                 true , u"&ccedil;"          },
    {   5,  0, 4, u"x",                      true , u"x"                 },
    {   6,  1, 0, u"\u010B",                 true , u"&#267;"            },
    {   7,  1, 1, u"\u010B\u02BC",           true , u"&#267;&#700;"      },
    {   8,  1, 2, u"\u010B\u02B0",           true , u"&#267;&#688;"      },
    {   9,  1, 3, u"c\u0327\u02BC",          true , u"c&#807;&#700;"     },
    {  10,  1, 4, u"x\u02BC",                true , u"x&#700;"           },
    {  11,  2, 0, u"\u010D",                 true , u"&#269;"            },
    {  12,  2, 1, u"\u010D\u02BC",           true , u"&#269;&#700;"      },
    {  13,  2, 2, u"\u010D\u02B0",           true , u"&#269;&#688;"      },
    {  14,  2, 3, u"s",                      true , u"s"                 },
    {  15,  2, 4, u"x\u0327",                true , u"x&#807;"           },
    {  16,  3, 0, u"k",                      true , u"k"                 },
    {  17,  3, 1, u"k\u02BC",                true , u"k&#700;"           },
    {  18,  3, 2, u"k\u02B0",                true , u"k&#688;"           },
    {  19,  3, 3, u"\u0161",                 true , u"&#353;"            },
    {  20,  3, 4, u"x\u0327\u02BC",          true , u"x&#807;&#700;"     },
    {  21,  4, 0, u"\u0137",                 true , u"&#311;"            },
    {  22,  4, 1, u"\u0137\u02BC",           true , u"&#311;&#700;"      },
    {  23,  4, 2, u"\u0137\u02B0",           true , u"&#311;&#688;"      },
    {  24,  4, 3, u"\u015F",                 true , u"&#351;"            },
    {  25,  4, 4, u"g",                      true , u"g"                 },
    {  26,  5, 0, u"q",                      true , u"q"                 },
    {  27,  5, 1, u"q\u02BC",                true , u"q&#700;"           },
    {  28,  5, 2, u"q\u02B0",                true , u"q&#688;"           },
    {  29,  5, 3, u"q\u030C",                true , u"q&#780;"           },
    {  30,  5, 4, u"\u0121",                 true , u"&#289;"            },
    {  31,  6, 0, u"j",                      true , u"j"                 },
    {  32,  6, 1, u"\u01F0",                 true , u"&#496;"            },
    {  33,  6, 2, u"h",                      true , u"h"                 },
    {  34,  6, 3, u"h\u0327",                true , u"h&#807;"           },
    {  35,  6, 4, u"\u011F",                 true , u"&#287;"            },
    {  36,  7, 0, u"p",                      true , u"p"                 },
    {  37,  7, 1, u"p\u02BC",                true , u"p&#700;"           },
    {  38,  7, 2, u"p\u02B0",                true , u"p&#688;"           },
    {  39,  7, 3, u"b",                      true , u"b"                 },
    {  40,  7, 4, u"d",                      true , u"d"                 },
    {  41,  8, 0, u"t",                      true , u"t"                 },
    {  42,  8, 1, u"t\u02BC",                true , u"t&#700;"           },
    {  43,  8, 2, u"t\u02B0",                true , u"t&#688;"           },
    {  44,  8, 3, u"\u0163",                 true , u"&#355;"            },
    {  45,  8, 4, u"d\u0327",                true , u"d&#807;"           },
    {  46,  9, 0, u"z",                      true , u"z"                 },
    {  47,  9, 1, u"\u017C",                 true , u"&#380;"            },
    {  48,  9, 2, u"\u017E",                 true , u"&#382;"            },
    {  49,  9, 3, u"z",                      true , u"z"                 },
    {  50,  9, 4, u"\u01B6",                 true , u"&#438;"            },
    {  51, 10, 0, u"\u0157",                 true , u"&#343;"            },
    {  52, 10, 1, u"\u0157\u0301",           true , u"&#343;&#769;"      },
    {  53, 10, 2, u"\u0157\u0300",           true , u"&#343;&#768;"      },
    {  54, 10, 3, u"r",                      true , u"r"                 },
    {  55, 10, 4, u"\u0159",                 true , u"&#345;"            },
    {  56, 11, 0, u"m",                      true , u"m"                 },
    {  57, 11, 1, u"m\u0301",                true , u"m&#769;"           },
    {  58, 11, 2, u"m\u0300",                true , u"m&#768;"           },
    {  59, 11, 3, u"l",                      true , u"l"                 },
    {  60, 11, 4, u"\u013C",                 true , u"&#316;"            },
    {  61, 12, 0, u"n",                      true , u"n"                 },
    {  62, 12, 1, u"\u0144",                 true , u"&#324;"            },
    {  63, 12, 2, u"n\u0300",                true , u"n&#768;"           },
    {  64, 12, 3, u"\u00CD",                 true , u"&Iacute;"          },
    {  65, 12, 4, u"\u0142",                 true , u"&#322;"            },
    {  66, 13, 0, u"\u0146",                 true , u"&#326;"            },
    {  67, 13, 1, u"\u0146\u0301",           true , u"&#326;&#769;"      },
    {  68, 13, 2, u"\u0146\u0300",           true , u"&#326;&#768;"      },
    {  69, 13, 3, u"\u00CC",                 true , u"&Igrave;"          },
    {  70, 13, 4, u"\u0142\u0301",           true , u"&#322;&#769;"      },
    {  71, 14, 0, u"f",                      true , u"f"                 },
    {  72, 14, 1, u"v",                      true , u"v"                 },
    {  73, 14, 2, u"w",                      true , u"w"                 },
    {  74, 14, 3, u"y",                      true , u"y"                 },
    {  75, 14, 4, u"y\u030C",                true , u"y&#780;"           },
    {  76, 15, 0, u"a",                      true , u"a"                 },
    {  77, 15, 1, u"\u00E4",                 true , u"&auml;"            },
    {  78, 15, 2, u"\u00E2",                 true , u"&acirc;"           },
    {  79, 15, 3, u"\u00E0",                 true , u"&agrave;"          },
    {  80, 15, 4, u"\u00E1",                 true , u"&aacute;"          },
    {  81, 16, 0, u"i",                      true , u"i"                 },
    {  82, 16, 1, u"\u00EF",                 true , u"&iuml;"            },
    {  83, 16, 2, u"\u00EE",                 true , u"&icirc;"           },
    {  84, 16, 3, u"\u00EC",                 true , u"&igrave;"          },
    {  85, 16, 4, u"\u00ED",                 true , u"&iacute;"          },
    {  86, 17, 0, u"o",                      true , u"o"                 },
    {  87, 17, 1, u"\u00F6",                 true , u"&ouml;"            },
    {  88, 17, 2, u"\u00F4",                 true , u"&ocirc;"           },
    {  89, 17, 3, u"\u00F2",                 true , u"&ograve;"          },
    {  90, 17, 4, u"\u00F3",                 true , u"&oacute;"          },
    {  91, 18, 0, u"e",                      true , u"e"                 },
    {  92, 18, 1, u"\u00EB",                 true , u"&euml;"            },
    {  93, 18, 2, u"\u00EA",                 true , u"&ecirc;"           },
    {  94, 18, 3, u"\u00E8",                 true , u"&egrave;"          },
    {  95, 18, 4, u"\u00E9",                 true , u"&eacute;"          },
    {  96, 19, 0, u"u",                      true , u"u"                 },
    {  97, 19, 1, u"\u00FC",                 true , u"&uuml;"            },
    {  98, 19, 2, u"\u00FB",                 true , u"&ucirc;"           },
    {  99, 19, 3, u"\u00F9",                 true , u"&ugrave;"          },
    { 100, 19, 4, u"\u00FA",                 true , u"&uacute;"          },
    { 101, 20, 0, u"\u00FF",                 true , u"&yuml;"            },
    { 102, 20, 1, u"\u00F8",                 true , u"&oslash;"          },
    { 103, 20, 2, u"\u00AF",                 true , u"&macr;"            },
    { 104, 20, 3, u"\u2019",                 true , u"\u2019"            },
    { 105, 20, 4, u"",                       false, u"&nbsp;"            },
    { 106, 21, 0, u"",                       false, u"&nbsp;"            },
    { 107, 21, 1, u"",                       false, u"&nbsp;"            },
    { 108, 21, 2, u"",                       false, u"&nbsp;"            },
    { 109, 21, 3, u"",                       false, u"&nbsp;"            },
    { 110, 21, 4, u"",                       false, u"&nbsp;"            },
}};
// clang-format on

// The keys shown are the first 104; the hidden ones have a code all the
// same.
inline constexpr int VisibleKeyCount = 104;
static_assert(isLaidOut(KeyTable) && visibleKeyCount(KeyTable) == VisibleKeyCount && [] {
    for (const Key &k : KeyTable) {
        if (k.visible != (k.number <= VisibleKeyCount) || k.code.empty())
            return false;
    }
    return true;
}());

} // namespace Keyboard
