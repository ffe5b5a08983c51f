<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation>%1, sleutel %2, waarde &quot;%3&quot;: gelezen als %4, niet als %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation>&quot;%1&quot; in %2, sleutel %3, waarde &quot;%4&quot;: gelezen als %5, niet als %6.</translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation>… en nog 1</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… en nog %n</numerusform>
            <numerusform>… en nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation>&amp;Nieuw toevoegen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Rekening verwijderen?</translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation>Rekening verwijderen?

Deze rekening kan niet naar de prullenbak worden verplaatst, dus het verwijderen kan niet ongedaan worden gemaakt (%1).</translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation>De rekening die eerder niet kon worden opgeslagen, is nu opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation>
            <numerusform>De %n rekening die eerder niet kon worden opgeslagen, is nu opgeslagen.</numerusform>
            <numerusform>De %n rekeningen die eerder niet konden worden opgeslagen, zijn nu opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation>Archiveren van %1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation>Verwijderen van %1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation>De volgende rekening is na het archiveren gewijzigd. Wilt u die verwijderen?</translation>
    </message>
    <message>
        <source>Abandon the changes to this bill that are not saved?</source>
        <translation>De niet-opgeslagen wijzigingen aan deze rekening verwerpen?</translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation>Deze rekeningbestanden konden niet worden gelezen en zijn ongewijzigd gelaten:</translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation>Bij deze rekeningen is bij het laden een waarde genegeerd:</translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation>Deze datums zijn gelezen in uw huidige regionale notatie en kunnen ook andersom bedoeld zijn:</translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation>Deze geschiedenisbestanden konden niet worden gelezen en zijn ongewijzigd gelaten:</translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation>Geen vervaldatum</translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation>Vervaldatum:</translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation>Begunstigde:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Bedrag:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Frequentie:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Herinnering:</translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation>dagen vóór vervaldatum:</translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation>gemeld op:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation>Betaald</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation>Archiveren en volgende maken</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation>Archiveren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation>De betaalde rekening archiveren en de volgende aanmaken</translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation>De rekening opslaan (%1)</translation>
    </message>
    <message>
        <source>Paid on:</source>
        <translation>Betaald op:</translation>
    </message>
    <message>
        <source>Tick when the bill has arrived and its amount is known: the due totals then count this amount as certain, without the * of an estimate. Later dates of a recurring bill stay estimates.</source>
        <translation>Vink aan wanneer de rekening binnen is en het bedrag bekend is: de te betalen totalen tellen dit bedrag dan als zeker, zonder de * van een schatting. Latere data van een terugkerende rekening blijven schattingen.</translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation>Kan niet schrijven naar %1

%2</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Geschiedenis exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation>
            <numerusform>%n waarde was geen geldig bedrag of geldige datum en is leeg gelaten.</numerusform>
            <numerusform>%n waarden waren geen geldige bedragen of datums en zijn leeg gelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n gearchiveerde rekening geëxporteerd naar %1.</numerusform>
            <numerusform>%n gearchiveerde rekeningen geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation>Kalender exporteren (.ics)</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>iCalendar-bestanden</translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation>
            <numerusform>%n rekening heeft geen geldige vervaldatum of geen geldig bedrag en is weggelaten.</numerusform>
            <numerusform>%n rekeningen hebben geen geldige vervaldatum of geen geldig bedrag en zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n vervaldatum van de komende 12 maanden geëxporteerd naar %1.</numerusform>
            <numerusform>%n vervaldatums van de komende 12 maanden geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation>De map %1 kan niet worden gelezen: %2. Er is niets uit geladen en de map is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation>dit is geen bestand of het is een koppeling, en de naam is geen geldige UTF-8-tekst</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>dit is een map, geen bestand</translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation>de koppeling wijst naar %1, dat niet bestaat</translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation>de koppeling wijst naar %1, buiten de map</translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation>de koppeling wijst naar %1, dat geen bestand is</translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation>&quot;%1&quot; in %2, sleutel %3, waarde &quot;%4&quot;: %5. Ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation>&quot;%1&quot; in %2: %3. Ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation>%1, sleutel %2, waarde &quot;%3&quot;: %4. Ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation>%1: %2. Ongewijzigd gelaten.</translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation>het bestand is te groot voor een rekeningbestand</translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation>het bestand bevat geen tekst</translation>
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
        <translation>Achterstallig</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Vervalt binnen 7 dagen</translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation>Niet ontvangen</translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation>vervalt op %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation>niet opgeslagen</translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation>Nog geen rekeningen. Druk op &quot;Nieuw toevoegen&quot; (Ctrl+N) om uw eerste rekening toe te voegen.</translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation>Geen rekening komt overeen met de zoekopdracht of de gekozen weergave.</translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation>Markeren als betaald</translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation>Uitstellen tot morgen</translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation>3 dagen uitstellen</translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation>Een week uitstellen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation>Uitstellen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 gearchiveerd</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message numerus="yes">
        <source>%n more bills due</source>
        <translation>
            <numerusform>Nog %n rekening vervalt</numerusform>
            <numerusform>Nog %n rekeningen vervallen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 in totaal</translation>
    </message>
    <message numerus="yes">
        <source>%1 in all, %n of them overdue</source>
        <extracomment>%1 the sum of the amounts of the bills the summary counts</extracomment>
        <translation>
            <numerusform>%1 in totaal, waarvan %n achterstallig</numerusform>
            <numerusform>%1 in totaal, waarvan %n achterstallig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation>geen dag in de vorm yyyy-MM-dd, dus de rekening is zonder deze waarde geladen en is niet uitgesteld</translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation>Deze rekening is op een andere computer gearchiveerd en daarom niet opnieuw opgeslagen. Ze staat op de pagina Geschiedenis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation>&quot;%1&quot; kon niet naar de prullenbak worden verplaatst: %2. Er is niets verwijderd.</translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation>Betaald op</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation>Betaald</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>Elke 2 weken</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>Elke 3 maanden</translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation>Elke 6 maanden</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Elke maand</translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Er is niets om ongedaan te maken.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation>Het archiveren van &quot;%1&quot; kan niet ongedaan worden gemaakt: het bestand %2 staat niet meer in de geschiedenismap. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation>Het archiveren van &quot;%1&quot; kan niet ongedaan worden gemaakt: %2 staat al tussen de openstaande rekeningen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation>Het archiveren van &quot;%1&quot; kan niet ongedaan worden gemaakt: het bestand %2 kan niet worden gelezen (%3). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation>&quot;%1&quot; kan niet worden teruggezet: %2 staat al tussen de openstaande rekeningen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation>&quot;%1&quot; kan niet worden teruggezet: het bestand staat niet meer in de prullenbak. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation>Nieuw toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation>Een nieuwe rekening toevoegen (%1)</translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation>De huidige rekening verwijderen (%1 in de lijst)</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Zoeken (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation>Rekeningen zoeken</translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation>Zoekt rekeningen op begunstigde, notities of bedrag; Esc wist de zoekopdracht</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Sh&amp;ow:</source>
        <extracomment>Label of the list of views: which bills the list shows</extracomment>
        <translation>&amp;Tonen:</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Which bills the list shows</extracomment>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Rekeningen</translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation>Getoond: 1 rekening, totaal %1</translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation>
            <numerusform>Getoond: %n rekening, totaal %1</numerusform>
            <numerusform>Getoond: %n rekeningen, totaal %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden by the chosen view — Show: %1 shows it</source>
        <extracomment>In the editor, when the view chosen under Show hides the current bill; %1 is the view that shows every bill (&quot;All&quot;)</extracomment>
        <translation>Verborgen door de gekozen weergave — met Tonen: %1 wordt deze weer zichtbaar</translation>
    </message>
    <message>
        <source>Hidden by the search — Escape in the Find box shows it</source>
        <extracomment>In the editor, when the search hides the current bill</extracomment>
        <translation>Verborgen door de zoekopdracht — met Esc in het veld Zoeken wordt deze weer zichtbaar</translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation>De rekening &quot;%1&quot; is op een andere computer of door een ander programma verwijderd.

Wilt u deze behouden?</translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation>Ongeldige uitdrukking</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Uitdrukking te complex</translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Haakje openen</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Haakje sluiten</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delen door</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Maal</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation>Rekenmachinescherm</translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation>geen gewone naam in de map</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>een koppeling naar niets</translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation>een koppeling naar %1, buiten de map</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation>De map %1 bestaat, maar kan niet worden gelezen: %2.</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation>Kies een map om de gegevensbestanden in op te slaan</translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation>Kies een map om de geschiedenisbestanden in op te slaan</translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation>Typ een datum zoals %1</translation>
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
        <translation>Kalender openen</translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation>Rekenmachine openen</translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation>Langer dan %1 tekens: volledig bewaard. U kunt deze notities inkorten, maar er niets aan toevoegen.</translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation>Typ een bedrag zoals %1</translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation>Deze rekening is op een andere computer gearchiveerd. Ze staat op de pagina Geschiedenis en wordt hier niet opnieuw opgeslagen.</translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation>Deze rekening is elders verwijderd. Bij het opslaan wordt gevraagd of u ze wilt behouden.</translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation>Deze rekening is elders gewijzigd. Wat u hier hebt getypt, blijft behouden, en bij het opslaan worden beide versies samengevoegd.</translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation>Deze rekening kon niet worden opgeslagen. De wijzigingen staan alleen in dit venster en gaan verloren als Duelark wordt afgesloten.</translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation>
            <numerusform>Deze %n rekening kon niet worden opgeslagen. De wijzigingen staan alleen in dit venster en gaan verloren als Duelark wordt afgesloten.</numerusform>
            <numerusform>Deze %n rekeningen konden niet worden opgeslagen. De wijzigingen staan alleen in dit venster en gaan verloren als Duelark wordt afgesloten.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opnieuw proberen</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>&amp;Elders opslaan...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Afsluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation>Kies een map om de rekeningen in op te slaan</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation>Een rekeningbestand wordt nooit door een export vervangen; kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal voor het veld &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; is geen geldig decimaal getal voor het veld &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation>&apos;%1&apos; is geen geldige datum</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; is geen geldige datum en tijd</translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation>De map %1 kan niet worden gelezen. Wijzigingen daar worden weer gevolgd zodra de map terug is.</translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation>De map %1 is terug; wijzigingen erin worden weer gevolgd.</translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Item verwijderen?</translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation>Alle geselecteerde items verwijderen?</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation>Geschiedenis</translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation>Betaald</translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation>Betaald per maand</translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation>%1, grafiek</translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation>Dezelfde cijfers staan in de tabel &quot;%1&quot; ernaast</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation>Grootste begunstigden</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Begunstigde</translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation>&amp;Grootste begunstigden:</translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation>Dit jaar tot nu toe: %1
Vorig jaar: %2</translation>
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
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>LoginAndLeadChoices</name>
    <message>
        <source>&amp;Start at login</source>
        <translation>Starten bij &amp;aanmelden</translation>
    </message>
    <message>
        <source>&amp;Reminders of new bills start</source>
        <translation>&amp;Herinneringen voor nieuwe rekeningen</translation>
    </message>
    <message>
        <source>1 day before the due date</source>
        <translation>1 dag vóór de vervaldatum</translation>
    </message>
    <message numerus="yes">
        <source>%n days before the due date</source>
        <translation>
            <numerusform>%n dag vóór de vervaldatum</numerusform>
            <numerusform>%n dagen vóór de vervaldatum</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Map</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation>Die melding is verouderd: de rekening is intussen gearchiveerd, verwijderd of uitgesteld. Er is niets gedaan.</translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation>Betaal uw rekeningen!</translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation>Die rekening staat niet meer tussen de openstaande rekeningen (intussen gearchiveerd of verwijderd). Er is niets gedaan.</translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation>Dat archiveren kan hier niet meer ongedaan worden gemaakt. Er is niets gedaan.</translation>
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
        <translation>Een rekening</translation>
    </message>
    <message>
        <source>%1 has no due date</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 heeft geen vervaldatum</translation>
    </message>
    <message>
        <source>%1 is due today</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 vervalt vandaag</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 vervalt morgen</translation>
    </message>
    <message numerus="yes">
        <source>%1 is due in %n days</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 vervalt over %n dag</numerusform>
            <numerusform>%1 vervalt over %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is 1 day overdue</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 is 1 dag achterstallig</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n days overdue</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 is %n dag achterstallig</numerusform>
            <numerusform>%1 is %n dagen achterstallig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has been overdue since %2</source>
        <extracomment>%1 payee, %2 due date</extracomment>
        <translation>%1 is achterstallig sinds %2</translation>
    </message>
    <message>
        <source>%1, counted as overdue</source>
        <extracomment>%1 amount of a bill without a due date</extracomment>
        <translation>%1, geteld als achterstallig</translation>
    </message>
    <message>
        <source>%1 was due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 verviel op %2</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 vervalt op %2</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation>het vergrendelingsbestand kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation>%1 bestaat al en is geen socket</translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation>de socket %1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation>%1 bestaat al en is geen bestand</translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation>%1 kan niet starten: de map %2, waarin de vergrendeling staat die maar één exemplaar tegelijk laat draaien, kan niet worden gebruikt: %3.</translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation>&amp;Opnieuw herinneren</translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation>Uitstel opheffen: de rekening wordt bij de volgende controle gemeld</translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation>uitgesteld tot %1</translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation>Opnieuw herinneren, %1</translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>No due date: counted as overdue</source>
        <extracomment>Why a bill without a due date is shown as overdue</extracomment>
        <translation>Geen vervaldatum: telt als achterstallig</translation>
    </message>
    <message>
        <source>Overdue since %1</source>
        <extracomment>%1 is the due date of an unpaid bill</extracomment>
        <translation>Achterstallig sinds %1</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vervalt vandaag</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Vervalt morgen</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Vervalt over %n dag</numerusform>
            <numerusform>Vervalt over %n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation>%1 is niet gewijzigd: die keuze zou de leesbare versie opgeven voor een onleesbare.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 kon niet worden hernoemd naar %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>%1 kon niet naar de prullenbak worden verplaatst (%2) en is daarom gelaten waar het is.</translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation>%1 kon de plaats van %2 niet innemen: %3</translation>
    </message>
</context>
<context>
    <name>SyncConflictsBox</name>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Deze versie</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>De andere versie</translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation>Beide versies</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Synchronisatieconflicten</translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation>Deze rekeningen zijn op twee computers gewijzigd voordat ze weer gelijk waren. Kies welke versie u wilt behouden; wat niet behouden wordt, gaat naar de prullenbak.</translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation>Onbekende rekening %1</translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Deze versie kan niet worden gelezen (%1), dus de kolom is leeg. Ze kan niet worden behouden in plaats van een versie die wel leesbaar is.</translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>De andere versie kan niet worden gelezen (%1), dus de kolom is leeg. Ze kan niet worden behouden in plaats van een versie die wel leesbaar is.</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>&amp;Deze behouden</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>De &amp;andere behouden</translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation>&amp;Beide als aparte rekeningen behouden</translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Later</translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation>Duelark-pictogram</translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation>Webpagina van het product</translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation>Webpagina van de maker</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Rekeningen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation>Geschiedenis exporteren als &amp;CSV</translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation>Kalender exporteren (.&amp;ics)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation>&amp;Geminimaliseerd houden</translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation>Wijzigingen van andere &amp;programma&apos;s volgen</translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation>Een &amp;kalenderbestand bijhouden</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation>Automatisch (van het systeem)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 1 rekening niet opgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 - %n rekening niet opgeslagen</numerusform>
            <numerusform>%1 - %n rekeningen niet opgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation>...is hier geminimaliseerd</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation>Vandaag:</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vervalt vandaag</translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation>7 dagen:</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Vervalt binnen 7 dagen</translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation>14 dagen:</translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation>Vervalt binnen 14 dagen</translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation>30 dagen:</translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation>Vervalt binnen 30 dagen</translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation>Totaal te betalen:</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a total: %1 the period, %2 the amount</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>* includes amounts not yet received or projected</source>
        <extracomment>The legend of the mark on a total that holds an amount not yet certain</extracomment>
        <translation>* bevat nog niet ontvangen of verwachte bedragen</translation>
    </message>
    <message>
        <source>includes amounts not yet received or projected</source>
        <translation>bevat nog niet ontvangen of verwachte bedragen</translation>
    </message>
    <message>
        <source>Nothing falls due in this period.</source>
        <translation>Niets vervalt in deze periode.</translation>
    </message>
    <message>
        <source>no due date</source>
        <extracomment>A bill counted in a total without a due date</extracomment>
        <translation>geen vervaldatum</translation>
    </message>
    <message>
        <source>(no payee)</source>
        <extracomment>A bill counted in a total that has no payee</extracomment>
        <translation>(geen begunstigde)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 * not yet received</source>
        <extracomment>One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3 * nog niet ontvangen</translation>
    </message>
    <message>
        <source>%1, %2: %3 * projected</source>
        <extracomment>A later occurrence of a recurring bill that a total counts in advance</extracomment>
        <translation>%1, %2: %3 * verwacht</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation>%1 is een koppeling, en dat mag een prullenbak niet zijn</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation>%1 staat op een andere schijf dan het bestand</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 is niet beschrijfbaar: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>er is geen map %1</translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation>de vrije ruimte van %1 is onbekend: %2</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>de schijf van %1 is vol</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation>er is geen persoonlijke map om een prullenbak in te bewaren</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 is er niet</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation>het informatiebestand %1 van de prullenbak kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation>het informatiebestand %1 van de prullenbak kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation>%1 kan niet worden verplaatst naar %2: %3</translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation>de prullenbak %1 bevat te veel bestanden met die naam</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
</context>
</TS>
