<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TfmMain</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to save data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
