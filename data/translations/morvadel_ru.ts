<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Qt: the window system plugin, such as xcb, wayland or windows.</source>
        <translation>Qt: модуль оконной системы, например xcb, wayland или windows.</translation>
    </message>
    <message>
        <source>Qt on X11: the display to open the window on.</source>
        <translation>Qt в X11: дисплей, на котором открыть окно.</translation>
    </message>
    <message>
        <source>Qt on X11: opens the window with its top left corner X and Y pixels from the screen&apos;s.</source>
        <translation>Qt в X11: открыть окно так, чтобы его левый верхний угол был в X и Y пикселях от левого верхнего угла экрана.</translation>
    </message>
    <message>
        <source>Qt: the same on every window system.</source>
        <translation>Qt: то же в любой оконной системе.</translation>
    </message>
    <message>
        <source>Qt: the widget style, such as Fusion.</source>
        <translation>Qt: стиль виджетов, например Fusion.</translation>
    </message>
    <message>
        <source>Qt: lays the window out from right to left.</source>
        <translation>Qt: расположить элементы окна справа налево.</translation>
    </message>
    <message>
        <source>Lists the visible keys, one a line: number, caption, code and the characters that type it, separated by tabs.</source>
        <translation>Вывести видимые клавиши, по одной в строке: номер, надпись, код и знаки, которыми она набирается, разделённые табуляцией.</translation>
    </message>
    <message>
        <source>On-screen keyboard for writing Ithkuil in Latin letters with diacritics.</source>
        <translation>Виртуальная клавиатура для письма на Ithkuil латиницей с диакритическими знаками.</translation>
    </message>
    <message>
        <source>Qt&apos;s options also take one dash, as in -geometry +X+Y.</source>
        <translation>Параметры Qt можно писать и с одним дефисом, например -geometry +X+Y.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1</source>
        <translation>Не удалось записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>What --keys takes, in the help: the year that names the set of keys.</extracomment>
        <translation>год</translation>
    </message>
    <message>
        <source>The keys to show in this run only: %1; --list-keys lists them. Without it the window shows the keys last chosen in it, and --list-keys those of %2.</source>
        <extracomment>%1 lists the sets, each as &quot;2004 for Ithkuil (2004)&quot;; %2 is the year of the first start&apos;s set.</extracomment>
        <translation>Показать в этом запуске клавиши: %1; --list-keys выведет их. Без этого параметра окно показывает клавиши, выбранные в нём последними, а --list-keys — клавиши %2.</translation>
    </message>
    <message>
        <source>--keys takes %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the years that name the sets, as &quot;2004 or 2023&quot;.</extracomment>
        <translation>--keys принимает %1, а не «%2».</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>One set in the help of --keys: %1 is its year, %2 its title.</extracomment>
        <translation>%1 — «%2»</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two years of a list that --keys takes, as in &quot;2004 or 2023&quot;.</extracomment>
        <translation> или </translation>
    </message>
    <message>
        <source>Checks the New Ithkuil words of the files, or of standard input without any, and prints one line for each rule a word breaks: FILE:LINE:COLUMN: WORD: rule R: what is wrong. Exits with 1 when a word breaks one, 2 when a file cannot be read.</source>
        <translation>Проверяет слова нового Ithkuil в файлах, а без них — на стандартном вводе, и выводит по строке на каждое нарушенное словом правило: ФАЙЛ:СТРОКА:СТОЛБЕЦ: СЛОВО: rule R: что не так. Завершается с кодом 1, если правило нарушено, и с кодом 2, если файл не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Reads New Ithkuil words, one a line, on standard input and prints each with its stress on the syllable: last, next-to-last or third-from-last.</source>
        <translation>Читает слова нового Ithkuil со стандартного ввода, по одному в строке, и выводит каждое с ударением на слоге: last — последнем, next-to-last — предпоследнем, third-from-last — третьем от конца.</translation>
    </message>
    <message>
        <source>syllable</source>
        <extracomment>What --stress takes, in the help.</extracomment>
        <translation>слог</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The files that --check reads, in the help.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>A file to check with --check.</source>
        <translation>Файл для проверки с --check.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[файл...]</translation>
    </message>
    <message>
        <source>--check and --stress cannot be given together.</source>
        <translation>--check и --stress нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--stress takes last, next-to-last or third-from-last, not &apos;%1&apos;.</source>
        <translation>--stress принимает last, next-to-last или third-from-last, а не «%1».</translation>
    </message>
    <message>
        <source>--check and --stress write to a terminal: run them from one.</source>
        <translation>--check и --stress выводят результат в терминал: запустите их из терминала.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Could not read standard input: %1</source>
        <translation>Не удалось прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>Written to a file or a pipe, answers are in UTF-8.</source>
        <translation>В файл или канал ответы выводятся в UTF-8.</translation>
    </message>
    <message>
        <source>To read them through a pipe in the Command Prompt, run chcp 65001 first.</source>
        <translation>Чтобы читать их через канал в командной строке, сначала выполните chcp 65001.</translation>
    </message>
</context>
<context>
    <name>KeyButton</name>
    <message>
        <source>HTML:</source>
        <extracomment>In a key&apos;s tooltip, before the HTML character references the key types.</extracomment>
        <translation>HTML-код:</translation>
    </message>
    <message>
        <source>Type:</source>
        <extracomment>In a key&apos;s tooltip, before the characters that type the key on the computer&apos;s keyboard.</extracomment>
        <translation>С клавиатуры:</translation>
    </message>
    <message>
        <source>after a letter</source>
        <extracomment>In the glottal stop&apos;s tooltip, after the apostrophe that types it.</extracomment>
        <translation>после буквы</translation>
    </message>
    <message>
        <source>With Shift:</source>
        <extracomment>In a key&apos;s tooltip, before the capital letter and its code that Shift+click types.</extracomment>
        <translation>С Shift:</translation>
    </message>
</context>
<context>
    <name>KeySet</name>
    <message>
        <source>Ithkuil (2004)</source>
        <extracomment>The keys of Ithkuil&apos;s letters of 2004, the program&apos;s first.</extracomment>
        <translation>Ithkuil (2004)</translation>
    </message>
    <message>
        <source>New Ithkuil (2023)</source>
        <extracomment>The keys of New Ithkuil&apos;s letters, as the grammar of 2023 writes them.</extracomment>
        <translation>Новый Ithkuil (2023)</translation>
    </message>
</context>
<context>
    <name>KeySetChooser</name>
    <message>
        <source>Type Marks After Letters</source>
        <extracomment>The command that turns on and off typing marks after letters (&quot;c^&quot; gives č).</extracomment>
        <translation>Знаки после букв</translation>
    </message>
</context>
<context>
    <name>KeyboardWindow</name>
    <message>
        <source>Symbol pane</source>
        <extracomment>What a screen reader calls the pane the keys type their letters into.</extracomment>
        <translation>Область символов</translation>
    </message>
    <message>
        <source>Code pane</source>
        <extracomment>What a screen reader calls the pane that collects the keys&apos; HTML.</extracomment>
        <translation>Область кода</translation>
    </message>
    <message>
        <source>Ithkuil Virtual Keyboard</source>
        <translation>Виртуальная клавиатура Ithkuil</translation>
    </message>
    <message>
        <source>HTML of All Text</source>
        <translation>HTML-код всего текста</translation>
    </message>
    <message>
        <source>HTML of Selected Text</source>
        <translation>HTML-код выделенного текста</translation>
    </message>
    <message>
        <source>The HTML of this text is too long for the code pane: more than %L1 characters. Select part of the text and try again.</source>
        <translation>HTML-код этого текста слишком длинный для области кода: больше %L1 символов. Выделите часть текста и повторите попытку.</translation>
    </message>
    <message>
        <source>New Text</source>
        <extracomment>The command that empties both panes, to start writing afresh.</extracomment>
        <translation>Ифкуиль (2004)</translation>
    </message>
    <message>
        <source>Check New Ithkuil Words</source>
        <translation>Проверять слова нового Ithkuil</translation>
    </message>
    <message>
        <source>Stress on the Last Syllable</source>
        <translation>Ударение на последний слог</translation>
    </message>
    <message>
        <source>Stress on the Next to Last</source>
        <translation>Ударение на предпоследний слог</translation>
    </message>
    <message>
        <source>Stress on the Third from Last</source>
        <translation>Ударение на третий слог от конца</translation>
    </message>
    <message>
        <source>Put the caret in a word to place its stress.</source>
        <translation>Поставьте курсор в слово, чтобы поставить в нём ударение.</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>The text is too long to paste here: more than %L1 characters.</source>
        <translation>Текст слишком длинный для вставки: в нём больше %L1 символов.</translation>
    </message>
    <message>
        <source>The formatted text is too large to paste here: more than %L1 characters of markup, and it has no plain-text version to paste instead.</source>
        <translation>Форматированный текст слишком велик для вставки: в нём больше %L1 символов разметки, а версии без форматирования, которую можно вставить вместо него, нет.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>morvadel is already running, but its window does not answer. Close it, or end it, and start morvadel again.</source>
        <translation>morvadel уже запущен, но его окно не отвечает. Закройте его или завершите программу и запустите morvadel снова.</translation>
    </message>
</context>
<context>
    <name>TextKeeper</name>
    <message>
        <source>The text could not be kept for the next start: %1. It stays in the window; copy what you want to keep.</source>
        <translation>Не удалось сохранить текст до следующего запуска: %1. Текст остаётся в окне; скопируйте то, что хотите сохранить.</translation>
    </message>
    <message>
        <source>The text could not be kept for the next start: %1. The window stays open so that you can copy what you want to keep; close it again to leave without keeping it.</source>
        <translation>Не удалось сохранить текст до следующего запуска: %1. Окно остаётся открытым, чтобы вы могли скопировать то, что хотите сохранить; закройте его ещё раз, чтобы выйти без сохранения.</translation>
    </message>
</context>
<context>
    <name>TextStore</name>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>он больше %L1 МБ</translation>
    </message>
    <message>
        <source>The text kept from the last time could not be read (%1). It is left as it is, in %2, and the text of this session will not be kept.</source>
        <translation>Не удалось прочитать текст, сохранённый в прошлый раз (%1). Он оставлен как есть, в %2, а текст этого сеанса сохраняться не будет.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>it was written by a newer version of morvadel</source>
        <translation>он записан более новой версией morvadel</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The text kept from the last time could not be read: %1. It could not be set aside either, and is left as it is, in %2; the text of this session will not be kept.</source>
        <translation>Не удалось прочитать текст, сохранённый в прошлый раз: %1. Отложить его тоже не удалось, он оставлен как есть, в %2; текст этого сеанса сохраняться не будет.</translation>
    </message>
    <message>
        <source>The text kept from the last time could not be read: %1. It has been set aside, unchanged, as %2, and morvadel starts with empty panes.</source>
        <translation>Не удалось прочитать текст, сохранённый в прошлый раз: %1. Он отложен без изменений в файл %2, а morvadel начинает с пустыми областями.</translation>
    </message>
</context>
<context>
    <name>WordCheckMarks</name>
    <message>
        <source>Rule %1: %2</source>
        <extracomment>A word&apos;s finding in the symbol pane&apos;s menu: %1 is the rule, %2 what is wrong.</extracomment>
        <translation>Правило %1: %2</translation>
    </message>
    <message>
        <source>Ignore ‘%1’</source>
        <extracomment>In the symbol pane&apos;s menu on an underlined word: %1 is the word.</extracomment>
        <translation>Пропускать «%1»</translation>
    </message>
</context>
<context>
    <name>WordChecker</name>
    <message>
        <source>The consonants of ‘%1’ cannot stand together.</source>
        <translation>Согласные «%1» не могут стоять вместе.</translation>
    </message>
    <message>
        <source>No consonant may stand three times in a row.</source>
        <translation>Ни одна согласная не может стоять трижды подряд.</translation>
    </message>
    <message>
        <source>A cluster may hold only one doubled consonant.</source>
        <translation>В сочетании согласных может быть только одна удвоенная согласная.</translation>
    </message>
    <message>
        <source>The glottal stop is never doubled.</source>
        <translation>Гортанная смычка никогда не удваивается.</translation>
    </message>
    <message>
        <source>No consonant may come right before the glottal stop.</source>
        <translation>Перед гортанной смычкой не может стоять согласная.</translation>
    </message>
    <message>
        <source>W and y are never doubled.</source>
        <translation>W и y никогда не удваиваются.</translation>
    </message>
    <message>
        <source>W and y must be the last consonant before a vowel.</source>
        <translation>W и y должны быть последней согласной перед гласной.</translation>
    </message>
    <message>
        <source>Nf and nv must be followed by a vowel.</source>
        <translation>После nf и nv должна идти гласная.</translation>
    </message>
    <message>
        <source>A word cannot begin with ‘ļ’ alone.</source>
        <translation>Слово не может начинаться с одной «ļ».</translation>
    </message>
    <message>
        <source>A stop is not doubled at the start or the end of a word.</source>
        <translation>Смычная не удваивается в начале и в конце слова.</translation>
    </message>
    <message>
        <source>A word cannot begin with ‘%1’.</source>
        <translation>Слово не может начинаться с «%1».</translation>
    </message>
    <message>
        <source>‘ļ’ cannot stand alone between vowels.</source>
        <translation>«ļ» не может стоять одна между гласными.</translation>
    </message>
    <message>
        <source>‘%1’ cannot stand between vowels.</source>
        <translation>«%1» не может стоять между гласными.</translation>
    </message>
    <message>
        <source>The glottal stop cannot end a word.</source>
        <translation>Гортанная смычка не может заканчивать слово.</translation>
    </message>
    <message>
        <source>A word cannot end in ‘%1’.</source>
        <translation>Слово не может заканчиваться на «%1».</translation>
    </message>
    <message>
        <source>‘%1’ holds a letter that New Ithkuil does not have.</source>
        <translation>В «%1» есть буква, которой нет в новом Ithkuil.</translation>
    </message>
    <message>
        <source>‘%1’ has no vowel to stress.</source>
        <translation>В «%1» нет гласной, на которую могло бы падать ударение.</translation>
    </message>
    <message>
        <source>‘%1’ has too few syllables for that stress.</source>
        <translation>В «%1» слишком мало слогов для такого ударения.</translation>
    </message>
    <message>
        <source>Ä, ë, ö and ü take the circumflex for stress, the other vowels the acute.</source>
        <translation>Ударение на ä, ë, ö и ü обозначается циркумфлексом, на остальных гласных — акутом.</translation>
    </message>
    <message>
        <source>A word takes at most one stress mark.</source>
        <translation>В слове может быть не больше одного знака ударения.</translation>
    </message>
    <message>
        <source>The stress mark belongs on the first vowel of a diphthong.</source>
        <translation>Знак ударения ставится на первую гласную дифтонга.</translation>
    </message>
    <message>
        <source>The stress falls only on one of the last three syllables.</source>
        <translation>Ударение падает только на один из трёх последних слогов.</translation>
    </message>
    <message>
        <source>Stress on the next-to-last syllable is left unmarked.</source>
        <translation>Ударение на предпоследнем слоге не обозначается.</translation>
    </message>
    <message>
        <source>‘%1’ is not a letter of New Ithkuil.</source>
        <translation>«%1» — не буква нового Ithkuil.</translation>
    </message>
    <message>
        <source>A diphthong cannot stand next to another vowel.</source>
        <translation>Дифтонг не может стоять рядом с другой гласной.</translation>
    </message>
    <message>
        <source>No more than two vowels may stand together.</source>
        <translation>Вместе могут стоять не больше двух гласных.</translation>
    </message>
    <message>
        <source>‘%1’ is not a vowel-form of New Ithkuil.</source>
        <translation>«%1» — не гласная форма нового Ithkuil.</translation>
    </message>
    <message>
        <source>After y- and w-, this vowel-form is written as in ‘%1’.</source>
        <translation>После y- и w- эта гласная форма пишется как в «%1».</translation>
    </message>
    <message>
        <source>Ç and ļ are never doubled.</source>
        <translation>Ç и ļ никогда не удваиваются.</translation>
    </message>
</context>
</TS>
