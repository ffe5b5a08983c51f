<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation>%1, chiave %2, valore &quot;%3&quot;: letto come %4, non %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation>&quot;%1&quot; in %2, chiave %3, valore &quot;%4&quot;: letto come %5, non %6.</translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation>… e 1 altra</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… e %n altra</numerusform>
            <numerusform>… e altre %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation>Aggiungi &amp;nuova</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Eliminare la bolletta?</translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation>Eliminare la bolletta?

Questa bolletta non può essere spostata nel cestino, quindi l&apos;eliminazione non potrà essere annullata (%1).</translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation>La bolletta che prima non era stato possibile salvare ora è salvata.</translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation>
            <numerusform>%n bolletta che prima non era stato possibile salvare ora è salvata.</numerusform>
            <numerusform>Le %n bollette che prima non era stato possibile salvare ora sono salvate.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation>&amp;Annulla archiviazione di %1</translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation>&amp;Annulla eliminazione di %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation>La bolletta successiva è stata modificata dopo l&apos;archiviazione. Eliminarla?</translation>
    </message>
    <message>
        <source>Abandon the changes to this bill that are not saved?</source>
        <translation>Scartare le modifiche non salvate a questa bolletta?</translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation>Non è stato possibile leggere questi file di bollette, che sono rimasti invariati:</translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation>Queste bollette sono state caricate ignorando un valore:</translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation>Queste date sono state lette nel formato regionale attuale, ma giorno e mese potrebbero essere invertiti:</translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation>Non è stato possibile leggere questi file della cronologia, che sono rimasti invariati:</translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation>Nessuna scadenza</translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation>Beneficiario:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importo:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Promemoria:</translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation>giorni prima della scadenza:</translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation>ultimo avviso:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation>Pagata</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation>Archivia e crea la successiva</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation>Archivia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation>Archivia la bolletta pagata e crea la successiva</translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation>Salva la bolletta (%1)</translation>
    </message>
    <message>
        <source>Paid on:</source>
        <translation>Pagata il:</translation>
    </message>
    <message>
        <source>Tick when the bill has arrived and its amount is known: the due totals then count this amount as certain, without the * of an estimate. Later dates of a recurring bill stay estimates.</source>
        <translation>Spunta quando la bolletta è arrivata e il suo importo è noto: i totali in scadenza contano allora questo importo come certo, senza il * delle stime. Le date successive di una bolletta ricorrente restano stime.</translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere in %1

%2</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Esporta cronologia in CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation>
            <numerusform>%n valore non era un importo o una data valida ed è lasciato vuoto.</numerusform>
            <numerusform>%n valori non erano importi o date validi e sono lasciati vuoti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n bolletta archiviata esportata in %1.</numerusform>
            <numerusform>%n bollette archiviate esportate in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation>Esporta calendario (.ics)</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>File iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation>
            <numerusform>%n bolletta non ha una scadenza o un importo validi ed è esclusa.</numerusform>
            <numerusform>%n bollette non hanno una scadenza o un importo validi e sono escluse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n scadenza dei prossimi 12 mesi esportata in %1.</numerusform>
            <numerusform>%n scadenze dei prossimi 12 mesi esportate in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation>Impossibile leggere la cartella %1: %2. Non è stato caricato nulla e la cartella è rimasta com&apos;era.</translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation>non è un file, oppure è un collegamento, e il suo nome non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation>il collegamento punta a %1, che non esiste</translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation>il collegamento punta a %1, fuori dalla cartella</translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation>il collegamento punta a %1, che non è un file</translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation>&quot;%1&quot; in %2, chiave %3, valore &quot;%4&quot;: %5. Lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation>&quot;%1&quot; in %2: %3. Lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation>%1, chiave %2, valore &quot;%3&quot;: %4. Lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation>%1: %2. Lasciato com&apos;è.</translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation>il file è troppo grande per essere un file di bolletta</translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation>il file non contiene testo</translation>
    </message>
</context>
<context>
    <name>BillFilter</name>
    <message>
        <source>All</source>
        <extracomment>the view of the bill list that shows every bill</extracomment>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>the view of the bill list that shows only overdue bills</extracomment>
        <translation>Scadute</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>In scadenza entro 7 giorni</translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation>Non ricevute</translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation>scadenza %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation>non salvata</translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation>Ancora nessuna bolletta. Premi Aggiungi (Ctrl+N) per aggiungere la prima.</translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation>Nessuna bolletta corrisponde alla ricerca o alla vista scelta.</translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation>Segna come pagata</translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation>Rimanda a domani</translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation>Rimanda di 3 giorni</translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation>Rimanda di una settimana</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation>Rimanda</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation>Bolletta di %1 archiviata</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n more bills due</source>
        <translation>
            <numerusform>%n altra bolletta in scadenza</numerusform>
            <numerusform>Altre %n bollette in scadenza</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 in tutto</translation>
    </message>
    <message numerus="yes">
        <source>%1 in all, %n of them overdue</source>
        <extracomment>%1 the sum of the amounts of the bills the summary counts</extracomment>
        <translation>
            <numerusform>%1 in tutto, di cui %n scaduta</numerusform>
            <numerusform>%1 in tutto, di cui %n scadute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation>non è un giorno nel formato yyyy-MM-dd, quindi la bolletta è stata caricata senza di esso e non è rimandata</translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation>Questa bolletta è stata archiviata su un altro computer, quindi non è stata salvata di nuovo. Si trova nella pagina Cronologia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation>Impossibile spostare &quot;%1&quot; nel cestino: %2. Non è stato eliminato nulla.</translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation>Pagata il</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation>Pagata</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>Ogni 3 mesi</translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation>Ogni 6 mesi</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Una volta l&apos;anno</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Non c&apos;è nulla da annullare.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation>Impossibile annullare l&apos;archiviazione di &quot;%1&quot;: il suo file %2 non è più nella cartella della cronologia. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation>Impossibile annullare l&apos;archiviazione di &quot;%1&quot;: %2 è già tra le bollette in corso. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation>Impossibile annullare l&apos;archiviazione di &quot;%1&quot;: non è possibile leggere il suo file %2 (%3). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation>Impossibile ripristinare la bolletta &quot;%1&quot;: %2 è già tra le bollette in corso. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation>Impossibile ripristinare la bolletta &quot;%1&quot;: il suo file non è più nel cestino. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation>Aggiungi una nuova bolletta (%1)</translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation>Elimina la bolletta selezionata (%1 nell&apos;elenco)</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Cerca (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation>Cerca bollette</translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation>Trova le bollette per beneficiario, note o importo; Esc cancella la ricerca</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Sh&amp;ow:</source>
        <extracomment>Label of the list of views: which bills the list shows</extracomment>
        <translation>Mo&amp;stra:</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Which bills the list shows</extracomment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Bollette</translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation>1 bolletta mostrata, totale %1</translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation>
            <numerusform>%n bolletta mostrata, totale %1</numerusform>
            <numerusform>%n bollette mostrate, totale %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden by the chosen view — Show: %1 shows it</source>
        <extracomment>In the editor, when the view chosen under Show hides the current bill; %1 is the view that shows every bill (&quot;All&quot;)</extracomment>
        <translation>Nascosta dalla vista scelta — con Mostra: %1 torna visibile</translation>
    </message>
    <message>
        <source>Hidden by the search — Escape in the Find box shows it</source>
        <extracomment>In the editor, when the search hides the current bill</extracomment>
        <translation>Nascosta dalla ricerca — con Esc nella casella Cerca torna visibile</translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation>La bolletta &quot;%1&quot; è stata eliminata su un altro computer o da un altro programma.

Conservarla?</translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation>Espressione non valida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Valore troppo grande</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Espressione troppo complessa</translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation>Display della calcolatrice</translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation>non è un semplice nome di file nella cartella</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un collegamento che non porta a nulla</translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation>un collegamento a %1, fuori dalla cartella</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation>La cartella %1 esiste ma non è possibile leggerla: %2.</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation>Seleziona una cartella in cui salvare i file di dati</translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation>Seleziona una cartella in cui salvare i file della cronologia</translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation>Digita una data come %1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>DbDropDownEdit</name>
    <message>
        <source>Open calendar</source>
        <translation>Apri il calendario</translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation>Apri la calcolatrice</translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation>Più di %1 caratteri: conservate per intero. Puoi accorciare queste note, ma non allungarle.</translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation>Digita un importo come %1</translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation>Questa bolletta è stata archiviata su un altro computer. Si trova nella pagina Cronologia e non verrà più salvata qui.</translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation>Questa bolletta è stata eliminata altrove. Se la salvi, ti verrà chiesto se conservarla.</translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation>Questa bolletta è stata modificata altrove. Ciò che hai scritto qui viene conservato e, salvandola, le due versioni vengono unite.</translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation>Non è stato possibile salvare questa bolletta. Le sue modifiche sono solo in questa finestra e andranno perse alla chiusura di Duelark.</translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation>
            <numerusform>Non è stato possibile salvare %n bolletta. Le sue modifiche sono solo in questa finestra e andranno perse alla chiusura di Duelark.</numerusform>
            <numerusform>Non è stato possibile salvare queste %n bollette. Le loro modifiche sono solo in questa finestra e andranno perse alla chiusura di Duelark.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>Salva &amp;altrove...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Esci senza salvare</translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation>Seleziona una cartella in cui salvare le bollette</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation>Un&apos;esportazione non sostituisce mai un file di bolletta; scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; non è un numero intero valido per il campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; non è un numero decimale valido per il campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation>&apos;%1&apos; non è una data valida</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; non è una data e ora valida</translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation>Impossibile leggere la cartella %1. Le modifiche fatte lì verranno seguite di nuovo quando tornerà disponibile.</translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation>La cartella %1 è di nuovo disponibile; le sue modifiche vengono seguite di nuovo.</translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Eliminare la bolletta?</translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation>Eliminare tutte le bollette selezionate?</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation>Pagato al mese</translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation>%1, grafico</translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation>Gli stessi valori sono nella tabella &quot;%1&quot; accanto</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation>Beneficiari principali</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation>&amp;Beneficiari principali:</translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation>Quest&apos;anno finora: %1
Anno scorso: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Yes</source>
        <extracomment>History grid cell: the bill was received / was paid</extracomment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>History grid cell: the bill was not received / not paid</extracomment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>LoginAndLeadChoices</name>
    <message>
        <source>&amp;Start at login</source>
        <translation>Avvia all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>&amp;Reminders of new bills start</source>
        <translation>&amp;Promemoria delle nuove bollette</translation>
    </message>
    <message>
        <source>1 day before the due date</source>
        <translation>1 giorno prima della scadenza</translation>
    </message>
    <message numerus="yes">
        <source>%n days before the due date</source>
        <translation>
            <numerusform>%n giorno prima della scadenza</numerusform>
            <numerusform>%n giorni prima della scadenza</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation>Questa notifica non è più valida: la sua bolletta è stata nel frattempo archiviata, eliminata o rimandata. Non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation>Paga le tue bollette!</translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation>Questa bolletta non è più tra le bollette in corso (archiviata o eliminata nel frattempo). Non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation>Questa archiviazione non può più essere annullata da qui. Non è stato fatto nulla.</translation>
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
        <translation>Una bolletta</translation>
    </message>
    <message>
        <source>%1 has no due date</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 non ha scadenza</translation>
    </message>
    <message>
        <source>%1 is due today</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 scade oggi</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 scade domani</translation>
    </message>
    <message numerus="yes">
        <source>%1 is due in %n days</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 scade tra %n giorno</numerusform>
            <numerusform>%1 scade tra %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is 1 day overdue</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 è in ritardo di 1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n days overdue</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 è in ritardo di %n giorno</numerusform>
            <numerusform>%1 è in ritardo di %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has been overdue since %2</source>
        <extracomment>%1 payee, %2 due date</extracomment>
        <translation>%1 è in ritardo dal %2</translation>
    </message>
    <message>
        <source>%1, counted as overdue</source>
        <extracomment>%1 amount of a bill without a due date</extracomment>
        <translation>%1, considerato scaduto</translation>
    </message>
    <message>
        <source>%1 was due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 scaduto il %2</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 in scadenza il %2</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation>non è stato possibile creare il file di blocco</translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation>%1 esiste e non è un socket</translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation>impossibile creare il socket %1: %2</translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation>%1 esiste e non è un file</translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation>%1 non può avviarsi: la cartella %2, in cui tiene il blocco che consente di avviarne una sola copia, non è utilizzabile: %3.</translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation>&amp;Riattiva promemoria</translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation>Annulla il rinvio: la bolletta verrà segnalata al prossimo controllo</translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation>rimandata fino al %1</translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation>Riattiva promemoria, %1</translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>No due date: counted as overdue</source>
        <extracomment>Why a bill without a due date is shown as overdue</extracomment>
        <translation>Nessuna scadenza: conta come scaduta</translation>
    </message>
    <message>
        <source>Overdue since %1</source>
        <extracomment>%1 is the due date of an unpaid bill</extracomment>
        <translation>Scaduta dal %1</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>In scadenza oggi</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>In scadenza domani</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>In scadenza tra %n giorno</numerusform>
            <numerusform>In scadenza tra %n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation>%1 non è stato modificato: questa scelta sostituirebbe la versione leggibile con una illeggibile.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>Impossibile spostare %1 nel cestino (%2), quindi è stato lasciato dov&apos;è.</translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation>Impossibile sostituire %2 con %1: %3</translation>
    </message>
</context>
<context>
    <name>SyncConflictsBox</name>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Questa versione</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>L&apos;altra versione</translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation>Entrambe le versioni</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflitti di sincronizzazione</translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation>Queste bollette sono state modificate su due computer prima di essere di nuovo sincronizzate. Scegli quale versione conservare; ciò che non conservi va nel cestino.</translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation>Bolletta sconosciuta %1</translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Questa versione non è leggibile (%1), quindi la sua colonna è vuota. Non può essere conservata al posto di una versione leggibile.</translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>L&apos;altra versione non è leggibile (%1), quindi la sua colonna è vuota. Non può essere conservata al posto di una versione leggibile.</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>Tieni &amp;questa</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Tieni l&apos;&amp;altra</translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation>Tieni &amp;entrambe come bollette separate</translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation>&amp;Lascia perdere</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Più &amp;tardi</translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation>Icona di Duelark</translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation>Pagina web del prodotto</translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation>Pagina web dell&apos;autore</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Bollette</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation>Esporta cronologia in &amp;CSV</translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation>Esporta calendario (.&amp;ics)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation>&amp;Mantieni ridotto a icona</translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation>&amp;Segui le modifiche di altri programmi</translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation>Mantieni un file &amp;calendario</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation>Automatica (dal sistema)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 1 bolletta non salvata</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 - %n bolletta non salvata</numerusform>
            <numerusform>%1 - %n bollette non salvate</numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation>...è ridotto a icona qui</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation>Oggi:</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>In scadenza oggi</translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation>7 giorni:</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>In scadenza entro 7 giorni</translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation>14 giorni:</translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation>In scadenza entro 14 giorni</translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation>30 giorni:</translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation>In scadenza entro 30 giorni</translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation>Totali in scadenza entro:</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>stimato</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a total: %1 the period, %2 the amount</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>* includes amounts not yet received or projected</source>
        <extracomment>The legend of the mark on a total that holds an amount not yet certain</extracomment>
        <translation>* include importi non ancora ricevuti o previsti</translation>
    </message>
    <message>
        <source>includes amounts not yet received or projected</source>
        <translation>include importi non ancora ricevuti o previsti</translation>
    </message>
    <message>
        <source>Nothing falls due in this period.</source>
        <translation>Nessuna scadenza in questo periodo.</translation>
    </message>
    <message>
        <source>no due date</source>
        <extracomment>A bill counted in a total without a due date</extracomment>
        <translation>senza scadenza</translation>
    </message>
    <message>
        <source>(no payee)</source>
        <extracomment>A bill counted in a total that has no payee</extracomment>
        <translation>(senza beneficiario)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 * not yet received</source>
        <extracomment>One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3 * non ancora ricevuto</translation>
    </message>
    <message>
        <source>%1, %2: %3 * projected</source>
        <extracomment>A later occurrence of a recurring bill that a total counts in advance</extracomment>
        <translation>%1, %2: %3 * previsto</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation>%1 è un collegamento, ma un cestino non può esserlo</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation>%1 è su un disco diverso da quello del file</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation>lo spazio libero di %1 non è noto: %2</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>il disco di %1 è pieno</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation>non c&apos;è una cartella home in cui tenere un cestino</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation>impossibile creare la nota del cestino %1: %2</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation>impossibile scrivere la nota del cestino %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation>impossibile spostare %1 in %2: %3</translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation>il cestino %1 contiene troppi file con quel nome</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation>Mostra la finestra principale</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
</TS>
