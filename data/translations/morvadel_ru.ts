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
        <source>The keys to show in this run only: %1 for Ithkuil&apos;s, %2 for New Ithkuil&apos;s; --list-keys lists them. Without it the window shows the keys last chosen in it, and --list-keys those of %1.</source>
        <extracomment>%1 and %2 are the years that name the sets, as they are typed after --keys.</extracomment>
        <translation>Показать в этом запуске клавиши Ithkuil (%1) или нового Ithkuil (%2); --list-keys выведет их. Без этого параметра окно показывает клавиши, выбранные в нём последними, а --list-keys — клавиши %1.</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>What --keys takes, in the help: the year that names the set of keys.</extracomment>
        <translation>год</translation>
    </message>
    <message>
        <source>--keys takes %1 or %2, not &apos;%3&apos;.</source>
        <translation>--keys принимает %1 или %2, а не «%3».</translation>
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
        <source>Type Marks After Letters</source>
        <extracomment>The command that turns on and off typing marks after letters (&quot;c^&quot; gives č).</extracomment>
        <translation>Знаки после букв</translation>
    </message>
    <message>
        <source>New Ithkuil (2023)</source>
        <extracomment>The keys of New Ithkuil&apos;s letters, as the grammar of 2023 writes them.</extracomment>
        <translation>Новый Ithkuil (2023)</translation>
    </message>
    <message>
        <source>Ithkuil (2004)</source>
        <extracomment>The keys of Ithkuil&apos;s letters of 2004, the program&apos;s first.</extracomment>
        <translation>Ithkuil (2004)</translation>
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
</TS>
