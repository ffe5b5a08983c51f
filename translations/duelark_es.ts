<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bill without a due date counts as overdue since 1899.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillFilter</name>
    <message>
        <source>All</source>
        <extracomment>the view of the bill list that shows every bill</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>the view of the bill list that shows only overdue bills</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bills due</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sh&amp;ow:</source>
        <extracomment>Label of the list of views: which bills the list shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Which bills the list shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbDropDownEdit</name>
    <message>
        <source>Open calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderSelection</name>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A reminder line: %1 due date, %2 amount, %3 payee</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due soon</source>
        <extracomment>A bill&apos;s state, said after its payee, date and amount</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncConflictsBox</name>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* estimated</source>
        <extracomment>The mark of a total that holds an amount not yet certain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a total: %1 the period, %2 the amount</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
