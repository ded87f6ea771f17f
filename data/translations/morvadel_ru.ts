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
        <source>HTML of all the letters</source>
        <translation>HTML всех букв</translation>
    </message>
    <message>
        <source>HTML of the selected letters</source>
        <translation>HTML выделенных букв</translation>
    </message>
    <message>
        <source>The HTML of these letters is too long for the code pane: more than %L1 characters. Select a part of the letters and try again.</source>
        <translation>HTML этих букв слишком длинный для области кода: больше %L1 символов. Выделите часть букв и повторите.</translation>
    </message>
    <message>
        <source>Type Marks After Letters</source>
        <extracomment>The command that turns on and off typing marks after letters (&quot;c^&quot; gives č).</extracomment>
        <translation>Знаки после букв</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>The text is too long to paste here: more than %L1 characters.</source>
        <translation>Текст слишком длинный для вставки: в нём больше %L1 символов.</translation>
    </message>
    <message>
        <source>The formatted text is too large to paste here: more than %L1 characters of markup, and no plain text to take instead.</source>
        <translation>Форматированный текст слишком велик для вставки: в нём больше %L1 символов разметки, а простого текста вместо него нет.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>On-screen keyboard for writing Ithkuil in Latin letters with diacritics.</source>
        <translation>Экранная клавиатура для письма на Ithkuil латиницей с диакритическими знаками.</translation>
    </message>
</context>
</TS>
