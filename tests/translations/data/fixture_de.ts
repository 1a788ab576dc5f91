<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Fixture</name>
    <message>
        <source>Translated</source>
        <translation>Übersetzt</translation>
    </message>
    <message>
        <source>Saved at %1.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n options changed.</source>
        <translation>
            <numerusform>%n Option geändert.</numerusform>
            <numerusform>%n Optionen geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bindings removed.</source>
        <translation>
            <numerusform>Eine Belegung entfernt.</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
