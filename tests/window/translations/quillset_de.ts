<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Auto Click is On</source>
        <translation>Automatisch klicken: an</translation>
    </message>
</context>
<context>
    <name>RecordPanel</name>
    <message>
        <source>Move Record to Permanent</source>
        <translation>Dauerhaft aufbewahren</translation>
    </message>
</context>
</TS>
