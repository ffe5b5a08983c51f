<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation>%1, Schlüssel %2, Wert „%3“: gelesen als %4, nicht als %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation>„%1“ in %2, Schlüssel %3, Wert „%4“: gelesen als %5, nicht als %6.</translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation>… und 1 weitere</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… und %n weitere</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation>&amp;Neu hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Rechnung löschen?</translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation>Rechnung löschen?

Diese Rechnung kann nicht in den Papierkorb verschoben werden, daher lässt sich das Löschen nicht rückgängig machen (%1).</translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation>Die Rechnung, die vorher nicht gespeichert werden konnte, ist jetzt gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation>
            <numerusform>Die %n Rechnung, die vorher nicht gespeichert werden konnte, ist jetzt gespeichert.</numerusform>
            <numerusform>Die %n Rechnungen, die vorher nicht gespeichert werden konnten, sind jetzt gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation>Archivieren von %1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation>Löschen von %1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation>Die Folgerechnung wurde seit dem Archivieren geändert. Soll sie gelöscht werden?</translation>
    </message>
    <message>
        <source>Abandon the changes to this bill that are not saved?</source>
        <translation>Die nicht gespeicherten Änderungen an dieser Rechnung verwerfen?</translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation>Diese Rechnungsdateien konnten nicht gelesen werden und wurden nicht verändert:</translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation>Bei diesen Rechnungen wurde beim Laden ein Wert ignoriert:</translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation>Diese Datumsangaben wurden in Ihrem aktuellen regionalen Format gelesen und könnten auch umgekehrt gemeint sein:</translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation>Diese Verlaufsdateien konnten nicht gelesen werden und wurden nicht verändert:</translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation>Kein Fälligkeitsdatum</translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation>Fällig am:</translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Turnus:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Erinnerung:</translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation>Tage vor Fälligkeit:</translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation>erinnert am:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation>Erhalten</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation>Archivieren und nächste anlegen</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation>Die bezahlte Rechnung archivieren und die Folgerechnung anlegen</translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation>Rechnung speichern (%1)</translation>
    </message>
    <message>
        <source>Paid on:</source>
        <translation>Bezahlt am:</translation>
    </message>
    <message>
        <source>Tick when the bill has arrived and its amount is known: the due totals then count this amount as certain, without the * of an estimate. Later dates of a recurring bill stay estimates.</source>
        <translation>Ankreuzen, wenn die Rechnung eingetroffen und ihr Betrag bekannt ist: Die fälligen Summen zählen diesen Betrag dann als sicher, ohne das * einer Schätzung. Spätere Termine einer wiederkehrenden Rechnung bleiben Schätzungen.</translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation>In %1 kann nicht geschrieben werden

%2</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Verlauf als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation>
            <numerusform>%n Wert war weder ein gültiger Betrag noch ein gültiges Datum und bleibt leer.</numerusform>
            <numerusform>%n Werte waren weder gültige Beträge noch gültige Datumsangaben und bleiben leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n archivierte Rechnung nach %1 exportiert.</numerusform>
            <numerusform>%n archivierte Rechnungen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation>Kalender exportieren (.ics)</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>iCalendar-Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation>
            <numerusform>%n Rechnung hat kein gültiges Fälligkeitsdatum oder keinen gültigen Betrag und wird weggelassen.</numerusform>
            <numerusform>%n Rechnungen haben kein gültiges Fälligkeitsdatum oder keinen gültigen Betrag und werden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n Fälligkeitstermin der nächsten 12 Monate nach %1 exportiert.</numerusform>
            <numerusform>%n Fälligkeitstermine der nächsten 12 Monate nach %1 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2. Daraus wurde nichts geladen, und er wurde nicht verändert.</translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation>dies ist keine Datei oder eine Verknüpfung, und ihr Name ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>dies ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation>die Verknüpfung zeigt auf %1, das es nicht gibt</translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation>die Verknüpfung zeigt auf %1, außerhalb des Ordners</translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation>die Verknüpfung zeigt auf %1, das keine Datei ist</translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation>„%1“ in %2, Schlüssel %3, Wert „%4“: %5. Unverändert gelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation>„%1“ in %2: %3. Unverändert gelassen.</translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation>%1, Schlüssel %2, Wert „%3“: %4. Unverändert gelassen.</translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation>%1: %2. Unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation>die Datei ist zu groß für eine Rechnungsdatei</translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation>die Datei enthält keinen Text</translation>
    </message>
</context>
<context>
    <name>BillFilter</name>
    <message>
        <source>All</source>
        <extracomment>the view of the bill list that shows every bill</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>the view of the bill list that shows only overdue bills</extracomment>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Fällig innerhalb von 7 Tagen</translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation>Nicht erhalten</translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation>fällig am %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation>nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation>Noch keine Rechnungen. Drücken Sie „Neu hinzufügen“ (Strg+N), um Ihre erste Rechnung hinzuzufügen.</translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation>Keine Rechnung passt zur Suche oder zur gewählten Ansicht.</translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation>Als bezahlt markieren</translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation>Bis morgen zurückstellen</translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation>3 Tage zurückstellen</translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation>Eine Woche zurückstellen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation>Zurückstellen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 archiviert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>%n more bills due</source>
        <translation>
            <numerusform>%n weitere Rechnung fällig</numerusform>
            <numerusform>%n weitere Rechnungen fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>Insgesamt %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 in all, %n of them overdue</source>
        <extracomment>%1 the sum of the amounts of the bills the summary counts</extracomment>
        <translation>
            <numerusform>Insgesamt %1, davon %n überfällig</numerusform>
            <numerusform>Insgesamt %1, davon %n überfällig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation>kein Tag im Format yyyy-MM-dd, daher wurde die Rechnung ohne diesen Wert geladen und ist nicht zurückgestellt</translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation>Diese Rechnung wurde auf einem anderen Rechner archiviert und deshalb nicht erneut gespeichert. Sie steht auf der Seite „Verlauf“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden: %2. Es wurde nichts gelöscht.</translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation>Bezahlt am</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation>Erhalten</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>Alle 2 Wochen</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>Alle 3 Monate</translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation>Alle 6 Monate</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation>Das Archivieren von „%1“ kann nicht rückgängig gemacht werden: Die Datei %2 ist nicht mehr im Verlaufsordner. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation>Das Archivieren von „%1“ kann nicht rückgängig gemacht werden: %2 ist bereits unter den offenen Rechnungen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation>Das Archivieren von „%1“ kann nicht rückgängig gemacht werden: Die Datei %2 kann nicht gelesen werden (%3). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: %2 ist bereits unter den offenen Rechnungen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: Die Datei ist nicht mehr im Papierkorb. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation>Neue Rechnung hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation>Aktuelle Rechnung löschen (%1 in der Liste)</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation>Rechnungen suchen</translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation>Findet Rechnungen nach Empfänger, Notizen oder Betrag; Esc leert das Feld</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Sh&amp;ow:</source>
        <extracomment>Label of the list of views: which bills the list shows</extracomment>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Which bills the list shows</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation>Angezeigt: 1 Rechnung, Summe %1</translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation>
            <numerusform>Angezeigt: %n Rechnung, Summe %1</numerusform>
            <numerusform>Angezeigt: %n Rechnungen, Summe %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden by the chosen view — Show: %1 shows it</source>
        <extracomment>In the editor, when the view chosen under Show hides the current bill; %1 is the view that shows every bill (&quot;All&quot;)</extracomment>
        <translation>Von der gewählten Ansicht ausgeblendet – mit „Anzeigen: %1“ wird sie wieder angezeigt</translation>
    </message>
    <message>
        <source>Hidden by the search — Escape in the Find box shows it</source>
        <extracomment>In the editor, when the search hides the current bill</extracomment>
        <translation>Von der Suche ausgeblendet – Esc im Feld „Suchen“ zeigt sie wieder an</translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation>Die Rechnung „%1“ wurde auf einem anderen Rechner oder von einem anderen Programm gelöscht.

Möchten Sie sie behalten?</translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation>Ungültiger Ausdruck</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Ausdruck zu komplex</translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation>Rechneranzeige</translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation>kein einfacher Name im Ordner</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation>eine Verknüpfung auf %1, außerhalb des Ordners</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation>Der Ordner %1 existiert, kann aber nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation>Ordner zum Speichern der Datendateien wählen</translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation>Ordner zum Speichern der Verlaufsdateien wählen</translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation>Geben Sie ein Datum wie %1 ein</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>DbDropDownEdit</name>
    <message>
        <source>Open calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation>Rechner öffnen</translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation>Länger als %1 Zeichen: vollständig behalten. Sie können diese Notizen kürzen, aber nicht ergänzen.</translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation>Geben Sie einen Betrag wie %1 ein</translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation>Diese Rechnung wurde auf einem anderen Rechner archiviert. Sie steht auf der Seite „Verlauf“ und wird hier nicht erneut gespeichert.</translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation>Diese Rechnung wurde anderswo gelöscht. Beim Speichern werden Sie gefragt, ob sie behalten werden soll.</translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation>Diese Rechnung wurde anderswo geändert. Ihre Eingaben hier bleiben erhalten, und beim Speichern werden beide Versionen zusammengeführt.</translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation>Diese Rechnung konnte nicht gespeichert werden. Ihre Änderungen gibt es nur in diesem Fenster; sie gehen verloren, wenn Duelark beendet wird.</translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation>
            <numerusform>Diese %n Rechnung konnte nicht gespeichert werden. Ihre Änderungen gibt es nur in diesem Fenster; sie gehen verloren, wenn Duelark beendet wird.</numerusform>
            <numerusform>Diese %n Rechnungen konnten nicht gespeichert werden. Ihre Änderungen gibt es nur in diesem Fenster; sie gehen verloren, wenn Duelark beendet wird.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>&amp;Anderswo speichern...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>Ohne Speichern &amp;beenden</translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation>Ordner zum Speichern der Rechnungen wählen</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation>Eine Rechnungsdatei wird nie durch einen Export ersetzt; wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert für das Feld „%2“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert für das Feld „%2“</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation>„%1“ ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden. Änderungen dort werden wieder verfolgt, sobald er wieder da ist.</translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation>Der Ordner %1 ist wieder da; seine Änderungen werden wieder verfolgt.</translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation>Alle ausgewählten Einträge löschen?</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation>Bezahlt pro Monat</translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation>%1, Diagramm</translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation>Dieselben Zahlen stehen in der Tabelle „%1“ daneben</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation>Häufigste Empfänger</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation>Häufigste Em&amp;pfänger:</translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation>Dieses Jahr bisher: %1
Letztes Jahr: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Yes</source>
        <extracomment>History grid cell: the bill was received / was paid</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>History grid cell: the bill was not received / not paid</extracomment>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>LoginAndLeadChoices</name>
    <message>
        <source>&amp;Start at login</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>&amp;Reminders of new bills start</source>
        <translation>&amp;Erinnerung an neue Rechnungen beginnt</translation>
    </message>
    <message>
        <source>1 day before the due date</source>
        <translation>1 Tag vor dem Fälligkeitsdatum</translation>
    </message>
    <message numerus="yes">
        <source>%n days before the due date</source>
        <translation>
            <numerusform>%n Tag vor dem Fälligkeitsdatum</numerusform>
            <numerusform>%n Tage vor dem Fälligkeitsdatum</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation>Diese Benachrichtigung ist nicht mehr aktuell: Die Rechnung dazu wurde inzwischen archiviert, gelöscht oder zurückgestellt. Es wurde nichts getan.</translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation>Bezahlen Sie Ihre Rechnungen!</translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation>Diese Rechnung ist nicht mehr unter den offenen Rechnungen (inzwischen archiviert oder gelöscht). Es wurde nichts getan.</translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation>Dieses Archivieren kann von hier aus nicht mehr rückgängig gemacht werden. Es wurde nichts getan.</translation>
    </message>
</context>
<context>
    <name>ReminderSelection</name>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A reminder line: %1 due date, %2 amount, %3 payee</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>ReminderWording</name>
    <message>
        <source>A bill</source>
        <extracomment>a reminder&apos;s summary names a bill without a payee so</extracomment>
        <translation>Eine Rechnung</translation>
    </message>
    <message>
        <source>%1 has no due date</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 hat kein Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>%1 is due today</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 ist heute fällig</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 ist morgen fällig</translation>
    </message>
    <message numerus="yes">
        <source>%1 is due in %n days</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 ist in %n Tag fällig</numerusform>
            <numerusform>%1 ist in %n Tagen fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is 1 day overdue</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 ist seit 1 Tag überfällig</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n days overdue</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 ist seit %n Tag überfällig</numerusform>
            <numerusform>%1 ist seit %n Tagen überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has been overdue since %2</source>
        <extracomment>%1 payee, %2 due date</extracomment>
        <translation>%1 ist seit %2 überfällig</translation>
    </message>
    <message>
        <source>%1, counted as overdue</source>
        <extracomment>%1 amount of a bill without a due date</extracomment>
        <translation>%1, als überfällig gezählt</translation>
    </message>
    <message>
        <source>%1 was due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 war am %2 fällig</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 fällig am %2</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation>die Sperrdatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation>%1 ist vorhanden, aber kein Socket</translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation>der Socket %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation>%1 ist vorhanden, aber keine Datei</translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation>%1 kann nicht starten: Der Ordner %2, in dem die Sperre liegt, die nur eine laufende Kopie zulässt, kann nicht verwendet werden: %3.</translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation>&amp;Wieder erinnern</translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation>Zurückstellung aufheben: Die Rechnung wird bei der nächsten Prüfung gemeldet</translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation>zurückgestellt bis %1</translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation>Wieder erinnern, %1</translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>No due date: counted as overdue</source>
        <extracomment>Why a bill without a due date is shown as overdue</extracomment>
        <translation>Kein Fälligkeitsdatum: zählt als überfällig</translation>
    </message>
    <message>
        <source>Overdue since %1</source>
        <extracomment>%1 is the due date of an unpaid bill</extracomment>
        <translation>Überfällig seit %1</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Morgen fällig</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>In %n Tag fällig</numerusform>
            <numerusform>In %n Tagen fällig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation>%1 wurde nicht geändert: Diese Wahl würde die lesbare Version zugunsten einer unlesbaren aufgeben.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden (%2) und bleibt daher, wo es ist.</translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation>%1 konnte %2 nicht ersetzen: %3</translation>
    </message>
</context>
<context>
    <name>SyncConflictsBox</name>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Diese Version</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>Die andere Version</translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation>Beide Versionen</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Synchronisierungskonflikte</translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation>Diese Rechnungen wurden auf zwei Rechnern geändert, bevor sie wieder abgeglichen waren. Wählen Sie, welche Version behalten werden soll; was nicht behalten wird, kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation>Unbekannte Rechnung %1</translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Diese Version kann nicht gelesen werden (%1), daher ist ihre Spalte leer. Sie kann nicht anstelle einer lesbaren Version behalten werden.</translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Die andere Version kann nicht gelesen werden (%1), daher ist ihre Spalte leer. Sie kann nicht anstelle einer lesbaren Version behalten werden.</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>&amp;Diese behalten</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Die &amp;andere behalten</translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation>&amp;Beide als getrennte Rechnungen behalten</translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>An&amp;wenden</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation>Duelark-Symbol</translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation>Webseite des Produkts</translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation>Webseite des Herstellers</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation>Verlauf als &amp;CSV exportieren</translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation>Kalender exportieren (.&amp;ics)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation>&amp;Minimiert bleiben</translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation>Änderungen anderer &amp;Programme verfolgen</translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation>&amp;Kalenderdatei führen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation>Automatisch (vom System)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 1 Rechnung nicht gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 - %n Rechnung nicht gespeichert</numerusform>
            <numerusform>%1 - %n Rechnungen nicht gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation>...ist hier minimiert</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation>Heute:</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation>7 Tage:</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Fällig innerhalb von 7 Tagen</translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation>14 Tage:</translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation>Fällig innerhalb von 14 Tagen</translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation>30 Tage:</translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation>Fällig innerhalb von 30 Tagen</translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation>Fällige Summen:</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a total: %1 the period, %2 the amount</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>* includes amounts not yet received or projected</source>
        <extracomment>The legend of the mark on a total that holds an amount not yet certain</extracomment>
        <translation>* enthält noch nicht erhaltene oder vorausberechnete Beträge</translation>
    </message>
    <message>
        <source>includes amounts not yet received or projected</source>
        <translation>enthält noch nicht erhaltene oder vorausberechnete Beträge</translation>
    </message>
    <message>
        <source>Nothing falls due in this period.</source>
        <translation>In diesem Zeitraum ist nichts fällig.</translation>
    </message>
    <message>
        <source>no due date</source>
        <extracomment>A bill counted in a total without a due date</extracomment>
        <translation>ohne Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>(no payee)</source>
        <extracomment>A bill counted in a total that has no payee</extracomment>
        <translation>(ohne Empfänger)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 * not yet received</source>
        <extracomment>One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3 * noch nicht erhalten</translation>
    </message>
    <message>
        <source>%1, %2: %3 * projected</source>
        <extracomment>A later occurrence of a recurring bill that a total counts in advance</extracomment>
        <translation>%1, %2: %3 * vorausberechnet</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation>%1 ist eine Verknüpfung, was ein Papierkorb nicht sein darf</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation>%1 liegt auf einem anderen Datenträger als die Datei</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht beschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation>der freie Speicherplatz von %1 ist unbekannt: %2</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>der Datenträger von %1 ist voll</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation>es gibt keinen persönlichen Ordner, in dem ein Papierkorb liegen könnte</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation>die Infodatei %1 des Papierkorbs kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation>die Infodatei %1 des Papierkorbs kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation>%1 kann nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation>der Papierkorb %1 enthält zu viele Dateien mit diesem Namen</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
</TS>
