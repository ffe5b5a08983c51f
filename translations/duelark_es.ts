<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation>%1, clave %2, valor &quot;%3&quot;: se leyó como %4, no como %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation>&quot;%1&quot; en %2, clave %3, valor &quot;%4&quot;: se leyó como %5, no como %6.</translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation>… y 1 más</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation>&amp;Añadir nueva</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation>¿Eliminar el registro?

Esta factura no se puede mover a la papelera, así que la eliminación no se podrá deshacer (%1).</translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation>La factura que antes no se pudo guardar ya está guardada.</translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation>
            <numerusform>Ya está guardada %n factura que antes no se pudo guardar.</numerusform>
            <numerusform>Ya están guardadas las %n facturas que antes no se pudieron guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation>&amp;Deshacer el archivado de %1</translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation>&amp;Deshacer la eliminación de %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation>La factura siguiente se modificó después del archivado. ¿Eliminarla?</translation>
    </message>
    <message>
        <source>Abandon the changes to this bill that are not saved?</source>
        <translation>¿Descartar los cambios sin guardar de esta factura?</translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation>Estos archivos de facturas no se pudieron leer y se dejaron como estaban:</translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation>Estas facturas se cargaron, pero se ignoró uno de sus valores:</translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation>Estas fechas se leyeron con su formato regional actual y quizá se escribieron con el día y el mes al revés:</translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation>Estos archivos del historial no se pudieron leer y se dejaron como estaban:</translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation>Sin vencimiento</translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation>Beneficiario:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Recordatorio:</translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation>días antes del vencimiento:</translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation>avisado el:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation>Pagada</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation>Archivar y crear la siguiente</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation>Archivar la factura pagada y crear la siguiente</translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation>Guardar la factura (%1)</translation>
    </message>
    <message>
        <source>Paid on:</source>
        <translation>Pagada el:</translation>
    </message>
    <message>
        <source>Tick when the bill has arrived and its amount is known: the due totals then count this amount as certain, without the * of an estimate. Later dates of a recurring bill stay estimates.</source>
        <translation>Márquela cuando la factura haya llegado y se conozca su importe: los totales a vencer cuentan entonces este importe como seguro, sin el * de las estimaciones. Las fechas siguientes de una factura periódica siguen siendo estimaciones.</translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir en %1

%2</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Exportar historial como CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation>
            <numerusform>%n valor no era un importe ni una fecha válidos y se dejó vacío.</numerusform>
            <numerusform>%n valores no eran importes ni fechas válidos y se dejaron vacíos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>Se exportó %n factura archivada a %1.</numerusform>
            <numerusform>Se exportaron %n facturas archivadas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation>Exportar calendario (.ics)</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Archivos iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation>
            <numerusform>%n factura no tiene un vencimiento o un importe válidos y se ha omitido.</numerusform>
            <numerusform>%n facturas no tienen un vencimiento o un importe válidos y se han omitido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>Se exportó %n vencimiento de los próximos 12 meses a %1.</numerusform>
            <numerusform>Se exportaron %n vencimientos de los próximos 12 meses a %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation>No se puede leer la carpeta %1: %2. No se cargó nada de ella y se dejó como está.</translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation>no es un archivo, o es un enlace, y su nombre no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation>el enlace apunta a %1, que no existe</translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation>el enlace apunta a %1, fuera de la carpeta</translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation>el enlace apunta a %1, que no es un archivo</translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation>&quot;%1&quot; en %2, clave %3, valor &quot;%4&quot;: %5. Se dejó como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation>&quot;%1&quot; en %2: %3. Se dejó como está.</translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation>%1, clave %2, valor &quot;%3&quot;: %4. Se dejó como está.</translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation>%1: %2. Se dejó como está.</translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation>el archivo es demasiado grande para ser un archivo de factura</translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation>el archivo no contiene texto</translation>
    </message>
</context>
<context>
    <name>BillFilter</name>
    <message>
        <source>All</source>
        <extracomment>the view of the bill list that shows every bill</extracomment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>the view of the bill list that shows only overdue bills</extracomment>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Vencen en 7 días</translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation>No recibidas</translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation>vence el %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation>sin guardar</translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation>Aún no hay facturas. Pulse Añadir nueva (Ctrl+N) para añadir la primera.</translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation>Ninguna factura coincide con la búsqueda o la vista elegida.</translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation>Marcar como pagada</translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation>Posponer hasta mañana</translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation>Posponer 3 días</translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation>Posponer una semana</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 archivada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message numerus="yes">
        <source>%n more bills due</source>
        <translation>
            <numerusform>Vence %n factura más</numerusform>
            <numerusform>Vencen %n facturas más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 en total</translation>
    </message>
    <message numerus="yes">
        <source>%1 in all, %n of them overdue</source>
        <extracomment>%1 the sum of the amounts of the bills the summary counts</extracomment>
        <translation>
            <numerusform>%1 en total, %n de ellas vencida</numerusform>
            <numerusform>%1 en total, %n de ellas vencidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation>no es un día con el formato AAAA-MM-DD, así que la factura se cargó sin él y no está pospuesta</translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation>Esta factura se archivó en otro equipo, así que no se volvió a guardar. Está en la página Historial.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation>No se pudo mover &quot;%1&quot; a la papelera: %2. No se eliminó nada.</translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation>Pagada</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>Cada 2 semanas</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>Cada 3 meses</translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation>Cada 6 meses</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Una vez al año</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation>No se puede deshacer el archivado de &quot;%1&quot;: su archivo %2 ya no está en la carpeta del historial. No se cambió nada.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation>No se puede deshacer el archivado de &quot;%1&quot;: %2 ya está entre las facturas pendientes. No se cambió nada.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation>No se puede deshacer el archivado de &quot;%1&quot;: su archivo %2 no se puede leer (%3). No se cambió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation>No se puede recuperar &quot;%1&quot;: %2 ya está entre las facturas pendientes. No se cambió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation>No se puede recuperar &quot;%1&quot;: su archivo ya no está en la papelera. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation>Añadir nueva</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation>Añadir una factura nueva (%1)</translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation>Eliminar la factura actual (%1 en la lista)</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation>Buscar facturas</translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation>Busca facturas por beneficiario, notas o importe; Esc la borra</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Sh&amp;ow:</source>
        <extracomment>Label of the list of views: which bills the list shows</extracomment>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Which bills the list shows</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation>En la lista: 1 factura, total %1</translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation>
            <numerusform>En la lista: %n factura, total %1</numerusform>
            <numerusform>En la lista: %n facturas, total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden by the chosen view — Show: %1 shows it</source>
        <extracomment>In the editor, when the view chosen under Show hides the current bill; %1 is the view that shows every bill (&quot;All&quot;)</extracomment>
        <translation>Oculta por la vista elegida — con Mostrar: %1 vuelve a verse</translation>
    </message>
    <message>
        <source>Hidden by the search — Escape in the Find box shows it</source>
        <extracomment>In the editor, when the search hides the current bill</extracomment>
        <translation>Oculta por la búsqueda — con Esc en el cuadro Buscar vuelve a verse</translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation>La factura &quot;%1&quot; se eliminó en otro equipo o desde otro programa.

¿Conservarla?</translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation>Expresión no válida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Número demasiado grande</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Expresión demasiado compleja</translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Cerrar paréntesis</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation>Pantalla de la calculadora</translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation>no es un nombre simple dentro de la carpeta</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un enlace que no apunta a nada</translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation>un enlace a %1, fuera de la carpeta</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation>La carpeta %1 existe, pero no se puede leer: %2.</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation>Seleccione una carpeta para guardar los archivos de datos</translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation>Seleccione una carpeta para guardar los archivos del historial</translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation>Escriba una fecha como %1</translation>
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
        <translation>Abrir el calendario</translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation>Abrir la calculadora</translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation>Más de %1 caracteres: se conservan completas. Puede acortar estas notas, pero no añadirles texto.</translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation>Escriba un importe como %1</translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation>Esta factura se archivó en otro equipo. Está en la página Historial y no se volverá a guardar aquí.</translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation>Esta factura se eliminó en otro lugar. Al guardarla, se le preguntará si desea conservarla.</translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation>Esta factura se modificó en otro lugar. Lo que escribió aquí se conserva, y al guardarla se combinan las dos versiones.</translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation>Esta factura no se pudo guardar. Sus cambios solo están en esta ventana y se perderán al cerrar Duelark.</translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation>
            <numerusform>%n factura no se pudo guardar. Sus cambios solo están en esta ventana y se perderán al cerrar Duelark.</numerusform>
            <numerusform>Estas %n facturas no se pudieron guardar. Sus cambios solo están en esta ventana y se perderán al cerrar Duelark.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>Guardar en &amp;otro sitio...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Salir sin guardar</translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation>Seleccione una carpeta donde guardar las facturas</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation>Una exportación nunca sustituye a un archivo de factura; elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; no es un número entero válido para el campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; no es un número decimal válido para el campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; no es una fecha y hora válidas</translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation>No se puede leer la carpeta %1. Sus cambios se volverán a seguir cuando esté disponible de nuevo.</translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation>La carpeta %1 vuelve a estar disponible; sus cambios se siguen de nuevo.</translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation>¿Eliminar todos los registros seleccionados?</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation>Pagado por mes</translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation>%1, gráfico</translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation>Las mismas cifras están en la tabla &quot;%1&quot; de al lado</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation>Principales beneficiarios</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation>&amp;Principales beneficiarios:</translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation>En lo que va de año: %1
El año pasado: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Yes</source>
        <extracomment>History grid cell: the bill was received / was paid</extracomment>
        <translation>Sí</translation>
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
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>LoginAndLeadChoices</name>
    <message>
        <source>&amp;Start at login</source>
        <translation>&amp;Ejecutar al iniciar sesión</translation>
    </message>
    <message>
        <source>&amp;Reminders of new bills start</source>
        <translation>&amp;Recordar las facturas nuevas</translation>
    </message>
    <message>
        <source>1 day before the due date</source>
        <translation>1 día antes del vencimiento</translation>
    </message>
    <message numerus="yes">
        <source>%n days before the due date</source>
        <translation>
            <numerusform>%n día antes del vencimiento</numerusform>
            <numerusform>%n días antes del vencimiento</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation>Esa notificación ya no es válida: desde entonces su factura se archivó, se eliminó o se pospuso. No se hizo nada.</translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation>¡Pague sus facturas!</translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation>Esa factura ya no está entre las facturas pendientes (se archivó o se eliminó entretanto). No se hizo nada.</translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation>Ese archivado ya no se puede deshacer desde aquí. No se hizo nada.</translation>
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
        <translation>Una factura</translation>
    </message>
    <message>
        <source>%1 has no due date</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 no tiene vencimiento</translation>
    </message>
    <message>
        <source>%1 is due today</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 vence hoy</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 vence mañana</translation>
    </message>
    <message numerus="yes">
        <source>%1 is due in %n days</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 vence en %n día</numerusform>
            <numerusform>%1 vence en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is 1 day overdue</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 venció hace 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n days overdue</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 venció hace %n día</numerusform>
            <numerusform>%1 venció hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has been overdue since %2</source>
        <extracomment>%1 payee, %2 due date</extracomment>
        <translation>%1: vencida desde el %2</translation>
    </message>
    <message>
        <source>%1, counted as overdue</source>
        <extracomment>%1 amount of a bill without a due date</extracomment>
        <translation>%1, se cuenta como vencido</translation>
    </message>
    <message>
        <source>%1 was due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 venció el %2</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 vence el %2</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation>no se pudo crear el archivo de bloqueo</translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation>%1 existe y no es un socket</translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation>no se puede crear el socket %1: %2</translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation>%1 existe y no es un archivo</translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation>%1 no puede iniciarse: no se puede usar la carpeta %2, donde guarda el bloqueo que impide abrir más de una copia: %3.</translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation>&amp;Recordar de nuevo</translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation>Dejar de posponer: la factura se recordará en la próxima comprobación</translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation>pospuesta hasta el %1</translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation>Recordar de nuevo, %1</translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>No due date: counted as overdue</source>
        <extracomment>Why a bill without a due date is shown as overdue</extracomment>
        <translation>Sin vencimiento: se cuenta como vencida</translation>
    </message>
    <message>
        <source>Overdue since %1</source>
        <extracomment>%1 is the due date of an unpaid bill</extracomment>
        <translation>Vencida desde el %1</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Vence mañana</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Vence en %n día</numerusform>
            <numerusform>Vence en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation>%1 no se cambió: esa opción cambiaría la versión que se puede leer por una que no se puede leer.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>No se pudo cambiar el nombre de %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>No se pudo mover %1 a la papelera (%2), así que se dejó donde está.</translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation>%1 no pudo sustituir a %2: %3</translation>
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
        <translation>Esta versión</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>La otra versión</translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation>Las dos versiones</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflictos de sincronización</translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation>Estas facturas se modificaron en dos equipos antes de volver a sincronizarse. Elija qué versión conservar; lo que no se conserve irá a la papelera.</translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation>Factura desconocida %1</translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Esta versión no se puede leer (%1), así que su columna está vacía. No se puede conservar en lugar de una versión que sí se puede leer.</translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>La otra versión no se puede leer (%1), así que su columna está vacía. No se puede conservar en lugar de una versión que sí se puede leer.</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>Conservar &amp;esta</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Conservar la &amp;otra</translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation>Conservar am&amp;bas como facturas separadas</translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation>&amp;Descartarla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation>Icono de Duelark</translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation>Página web del producto</translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation>Página web de los desarrolladores</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation>Exportar historial como &amp;CSV</translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation>Exportar calendario (.&amp;ics)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation>&amp;Mantener minimizado</translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation>&amp;Seguir los cambios de otros programas</translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation>Mantener un archivo de &amp;calendario</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation>Automático (del sistema)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 1 factura sin guardar</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 - %n factura sin guardar</numerusform>
            <numerusform>%1 - %n facturas sin guardar</numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation>...está minimizado aquí</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation>Hoy:</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vencen hoy</translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation>7 días:</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Vencen en 7 días</translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation>14 días:</translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation>Vencen en 14 días</translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation>30 días:</translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation>Vencen en 30 días</translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation>Totales a vencer en:</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a total: %1 the period, %2 the amount</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>* includes amounts not yet received or projected</source>
        <extracomment>The legend of the mark on a total that holds an amount not yet certain</extracomment>
        <translation>* incluye importes aún no recibidos o previstos</translation>
    </message>
    <message>
        <source>includes amounts not yet received or projected</source>
        <translation>incluye importes aún no recibidos o previstos</translation>
    </message>
    <message>
        <source>Nothing falls due in this period.</source>
        <translation>Nada vence en este periodo.</translation>
    </message>
    <message>
        <source>no due date</source>
        <extracomment>A bill counted in a total without a due date</extracomment>
        <translation>sin vencimiento</translation>
    </message>
    <message>
        <source>(no payee)</source>
        <extracomment>A bill counted in a total that has no payee</extracomment>
        <translation>(sin beneficiario)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 * not yet received</source>
        <extracomment>One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3 * aún no recibido</translation>
    </message>
    <message>
        <source>%1, %2: %3 * projected</source>
        <extracomment>A later occurrence of a recurring bill that a total counts in advance</extracomment>
        <translation>%1, %2: %3 * previsto</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation>%1 es un enlace, y una papelera no puede serlo</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation>%1 no está en el mismo disco que el archivo</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>no se puede acceder a %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation>se desconoce el espacio libre de %1: %2</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>el disco de %1 está lleno</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation>no hay una carpeta personal donde tener la papelera</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation>no se puede crear la nota de la papelera %1: %2</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation>no se puede escribir la nota de la papelera %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation>no se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation>la papelera %1 tiene demasiados archivos con ese nombre</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation>Mostrar la ventana principal</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
