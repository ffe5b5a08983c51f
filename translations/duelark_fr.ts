<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation>%1, clé %2, valeur «&#xa0;%3&#xa0;»&#xa0;: lue comme %4, et non %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation>«&#xa0;%1&#xa0;» dans %2, clé %3, valeur «&#xa0;%4&#xa0;»&#xa0;: lue comme %5, et non %6.</translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation>… et 1 autre</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer cette facture&#xa0;?</translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation>Supprimer cette facture&#xa0;?

Cette facture ne peut pas être mise à la corbeille&#xa0;: la suppression ne pourra donc pas être annulée (%1).</translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation>La facture qui n&apos;avait pas pu être enregistrée l&apos;est maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation>
            <numerusform>%n facture qui n&apos;avait pas pu être enregistrée l&apos;est maintenant.</numerusform>
            <numerusform>Les %n factures qui n&apos;avaient pas pu être enregistrées le sont maintenant.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation>&amp;Annuler l&apos;archivage de %1</translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation>&amp;Annuler la suppression de %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation>La facture suivante a été modifiée depuis l&apos;archivage. La supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Abandon the changes to this bill that are not saved?</source>
        <translation>Abandonner les modifications non enregistrées de cette facture&#xa0;?</translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation>Ces fichiers de factures n&apos;ont pas pu être lus et n&apos;ont pas été modifiés&#xa0;:</translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation>Ces factures ont été chargées en ignorant une valeur&#xa0;:</translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation>Ces dates ont été lues selon votre format régional actuel, mais le jour et le mois pourraient être inversés&#xa0;:</translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation>Ces fichiers d&apos;historique n&apos;ont pas pu être lus et n&apos;ont pas été modifiés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation>Sans échéance</translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation>Échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation>Bénéficiaire&#xa0;:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Montant&#xa0;:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Rappel&#xa0;:</translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation>jours avant l&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation>dernier rappel&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation>Payée</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation>Archiver et créer la suivante</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation>Archiver la facture payée et créer la suivante</translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation>Enregistrer la facture (%1)</translation>
    </message>
    <message>
        <source>Paid on:</source>
        <translation>Payée le&#xa0;:</translation>
    </message>
    <message>
        <source>Tick when the bill has arrived and its amount is known: the due totals then count this amount as certain, without the * of an estimate. Later dates of a recurring bill stay estimates.</source>
        <translation>Cochez quand la facture est arrivée et que son montant est connu&#xa0;: les totaux à échéance comptent alors ce montant comme sûr, sans le * des estimations. Les dates suivantes d&apos;une facture récurrente restent des estimations.</translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire dans %1

%2</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Exporter l&apos;historique en CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation>
            <numerusform>%n valeur n&apos;était pas un montant ou une date valide et reste vide.</numerusform>
            <numerusform>%n valeurs n&apos;étaient pas des montants ou des dates valides et restent vides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n facture archivée exportée vers %1.</numerusform>
            <numerusform>%n factures archivées exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation>Exporter le calendrier (.ics)</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Fichiers iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation>
            <numerusform>%n facture n&apos;a pas d&apos;échéance ou de montant valide et n&apos;est pas incluse.</numerusform>
            <numerusform>%n factures n&apos;ont pas d&apos;échéance ou de montant valide et ne sont pas incluses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>%n échéance des 12 prochains mois exportée vers %1.</numerusform>
            <numerusform>%n échéances des 12 prochains mois exportées vers %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation>Le dossier %1 ne peut pas être lu&#xa0;: %2. Rien n&apos;y a été chargé et il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation>ce n&apos;est pas un fichier, ou c&apos;est un lien, et son nom n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation>le lien pointe vers %1, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation>le lien pointe vers %1, hors du dossier</translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation>le lien pointe vers %1, qui n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation>«&#xa0;%1&#xa0;» dans %2, clé %3, valeur «&#xa0;%4&#xa0;»&#xa0;: %5. Laissé tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation>«&#xa0;%1&#xa0;» dans %2&#xa0;: %3. Laissé tel quel.</translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation>%1, clé %2, valeur «&#xa0;%3&#xa0;»&#xa0;: %4. Laissé tel quel.</translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation>%1&#xa0;: %2. Laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation>le fichier est trop grand pour être un fichier de facture</translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation>le fichier ne contient pas de texte</translation>
    </message>
</context>
<context>
    <name>BillFilter</name>
    <message>
        <source>All</source>
        <extracomment>the view of the bill list that shows every bill</extracomment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>the view of the bill list that shows only overdue bills</extracomment>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Échéance sous 7 jours</translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation>Non reçues</translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation>échéance le %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation>non enregistrée</translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation>Aucune facture pour l&apos;instant. Appuyez sur Ajouter (Ctrl+N) pour ajouter votre première facture.</translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation>Aucune facture ne correspond à la recherche ou à la vue choisie.</translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation>Marquer payée</translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation>Reporter à demain</translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation>Reporter de 3 jours</translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation>Reporter d&apos;une semaine</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation>Facture de %1 archivée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n more bills due</source>
        <translation>
            <numerusform>%n autre facture à échéance</numerusform>
            <numerusform>%n autres factures à échéance</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 au total</translation>
    </message>
    <message numerus="yes">
        <source>%1 in all, %n of them overdue</source>
        <extracomment>%1 the sum of the amounts of the bills the summary counts</extracomment>
        <translation>
            <numerusform>%1 au total, dont %n en retard</numerusform>
            <numerusform>%1 au total, dont %n en retard</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation>ce n&apos;est pas un jour au format yyyy-MM-dd, la facture a donc été chargée sans lui et n&apos;est pas reportée</translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation>Cette facture a été archivée sur un autre ordinateur, elle n&apos;a donc pas été enregistrée à nouveau. Elle se trouve dans la page Historique.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être mis à la corbeille&#xa0;: %2. Rien n&apos;a été supprimé.</translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation>Payée le</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bénéficiaire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation>Payée</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>Tous les 3 mois</translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation>Tous les 6 mois</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Une fois par an</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Tous les mois</translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Il n&apos;y a rien à annuler.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation>L&apos;archivage de «&#xa0;%1&#xa0;» ne peut pas être annulé&#xa0;: son fichier %2 n&apos;est plus dans le dossier d&apos;historique. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation>L&apos;archivage de «&#xa0;%1&#xa0;» ne peut pas être annulé&#xa0;: %2 figure déjà parmi les factures en cours. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation>L&apos;archivage de «&#xa0;%1&#xa0;» ne peut pas être annulé&#xa0;: son fichier %2 ne peut pas être lu (%3). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation>La facture «&#xa0;%1&#xa0;» ne peut pas être restaurée&#xa0;: %2 figure déjà parmi les factures en cours. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation>La facture «&#xa0;%1&#xa0;» ne peut pas être restaurée&#xa0;: son fichier n&apos;est plus dans la corbeille. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation>Ajouter une facture (%1)</translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation>Supprimer la facture sélectionnée (%1 dans la liste)</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation>Rechercher des factures</translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation>Trouve les factures par bénéficiaire, notes ou montant&#xa0;; Échap efface la recherche</translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation>&amp;Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Sh&amp;ow:</source>
        <extracomment>Label of the list of views: which bills the list shows</extracomment>
        <translation>&amp;Voir&#xa0;:</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Which bills the list shows</extracomment>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation>1 facture affichée, total %1</translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation>
            <numerusform>%n facture affichée, total %1</numerusform>
            <numerusform>%n factures affichées, total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden by the chosen view — Show: %1 shows it</source>
        <extracomment>In the editor, when the view chosen under Show hides the current bill; %1 is the view that shows every bill (&quot;All&quot;)</extracomment>
        <translation>Masquée par la vue choisie — avec Voir&#xa0;: %1, elle réapparaît</translation>
    </message>
    <message>
        <source>Hidden by the search — Escape in the Find box shows it</source>
        <extracomment>In the editor, when the search hides the current bill</extracomment>
        <translation>Masquée par la recherche — avec Échap dans la zone Chercher, elle réapparaît</translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation>La facture «&#xa0;%1&#xa0;» a été supprimée sur un autre ordinateur ou par un autre programme.

La conserver&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation>Expression non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Expression trop complexe</translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation>Affichage de la calculatrice</translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation>ce n&apos;est pas un simple nom de fichier du dossier</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation>un lien vers %1, hors du dossier</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation>Le dossier %1 existe mais ne peut pas être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation>Choisir le dossier où enregistrer les fichiers de données</translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation>Choisir le dossier où enregistrer les fichiers d&apos;historique</translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation>Saisissez une date comme %1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>DbDropDownEdit</name>
    <message>
        <source>Open calendar</source>
        <translation>Ouvrir le calendrier</translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation>Ouvrir la calculatrice</translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation>Plus de %1 caractères&#xa0;: conservées en entier. Vous pouvez raccourcir ces notes, mais pas les allonger.</translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation>Saisissez un montant comme %1</translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation>Cette facture a été archivée sur un autre ordinateur. Elle se trouve dans la page Historique et ne sera plus enregistrée ici.</translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation>Cette facture a été supprimée ailleurs. Si vous l&apos;enregistrez, il vous sera demandé s&apos;il faut la conserver.</translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation>Cette facture a été modifiée ailleurs. Ce que vous avez saisi ici est conservé, et l&apos;enregistrement fusionnera les deux versions.</translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation>Cette facture n&apos;a pas pu être enregistrée. Ses modifications n&apos;existent que dans cette fenêtre et seront perdues à la fermeture de Duelark.</translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation>
            <numerusform>%n facture n&apos;a pas pu être enregistrée. Ses modifications n&apos;existent que dans cette fenêtre et seront perdues à la fermeture de Duelark.</numerusform>
            <numerusform>Ces %n factures n&apos;ont pas pu être enregistrées. Leurs modifications n&apos;existent que dans cette fenêtre et seront perdues à la fermeture de Duelark.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>Enregistrer &amp;ailleurs...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation>Choisir le dossier où enregistrer les factures</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation>Une exportation ne remplace jamais un fichier de facture&#xa0;; choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide pour le champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide pour le champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date et heure valide</translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation>Le dossier %1 ne peut pas être lu. Ses modifications seront de nouveau suivies dès qu&apos;il sera de retour.</translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation>Le dossier %1 est de retour&#xa0;; ses modifications sont de nouveau suivies.</translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer cette facture&#xa0;?</translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation>Supprimer toutes les factures sélectionnées&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation>Payé par mois</translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation>%1, graphique</translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation>Les mêmes chiffres figurent dans le tableau «&#xa0;%1&#xa0;» à côté</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation>Principaux bénéficiaires</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Bénéficiaire</translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation>Principaux &amp;bénéficiaires&#xa0;:</translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation>Cette année à ce jour&#xa0;: %1
L&apos;an dernier&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Yes</source>
        <extracomment>History grid cell: the bill was received / was paid</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>History grid cell: the bill was not received / not paid</extracomment>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>LoginAndLeadChoices</name>
    <message>
        <source>&amp;Start at login</source>
        <translation>&amp;Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>&amp;Reminders of new bills start</source>
        <translation>&amp;Rappel des nouvelles factures</translation>
    </message>
    <message>
        <source>1 day before the due date</source>
        <translation>1 jour avant l&apos;échéance</translation>
    </message>
    <message numerus="yes">
        <source>%n days before the due date</source>
        <translation>
            <numerusform>%n jour avant l&apos;échéance</numerusform>
            <numerusform>%n jours avant l&apos;échéance</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation>Cette notification n&apos;est plus à jour&#xa0;: sa facture a depuis été archivée, supprimée ou reportée. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation>Payez vos factures&#xa0;!</translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation>Cette facture ne fait plus partie des factures en cours (archivée ou supprimée entre-temps). Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation>Cet archivage ne peut plus être annulé d&apos;ici. Rien n&apos;a été fait.</translation>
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
        <translation>Une facture</translation>
    </message>
    <message>
        <source>%1 has no due date</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1&#xa0;: sans échéance</translation>
    </message>
    <message>
        <source>%1 is due today</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1&#xa0;: échéance aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1&#xa0;: échéance demain</translation>
    </message>
    <message numerus="yes">
        <source>%1 is due in %n days</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1&#xa0;: échéance dans %n jour</numerusform>
            <numerusform>%1&#xa0;: échéance dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is 1 day overdue</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1&#xa0;: en retard de 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n days overdue</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1&#xa0;: en retard de %n jour</numerusform>
            <numerusform>%1&#xa0;: en retard de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has been overdue since %2</source>
        <extracomment>%1 payee, %2 due date</extracomment>
        <translation>%1&#xa0;: en retard depuis le %2</translation>
    </message>
    <message>
        <source>%1, counted as overdue</source>
        <extracomment>%1 amount of a bill without a due date</extracomment>
        <translation>%1, compté comme en retard</translation>
    </message>
    <message>
        <source>%1 was due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 était à payer le %2</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 à payer le %2</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation>le fichier de verrou n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation>%1 existe et n&apos;est pas un socket</translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation>le socket %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation>%1 existe et n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation>%1 ne peut pas démarrer&#xa0;: le dossier %2, où se trouve le verrou qui empêche d&apos;en lancer plusieurs copies, est inutilisable&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation>&amp;Réactiver le rappel</translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation>Annuler le report&#xa0;: la facture sera signalée à la prochaine vérification</translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation>reportée jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation>Réactiver le rappel, %1</translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>No due date: counted as overdue</source>
        <extracomment>Why a bill without a due date is shown as overdue</extracomment>
        <translation>Sans échéance&#xa0;: comptée comme en retard</translation>
    </message>
    <message>
        <source>Overdue since %1</source>
        <extracomment>%1 is the due date of an unpaid bill</extracomment>
        <translation>En retard depuis le %1</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Échéance aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Échéance demain</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Échéance dans %n jour</numerusform>
            <numerusform>Échéance dans %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation>%1 n&apos;a pas été modifié&#xa0;: ce choix abandonnerait la version lisible au profit d&apos;une version illisible.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>%1 n&apos;a pas pu être renommé en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>%1 n&apos;a pas pu être mis à la corbeille (%2)&#xa0;; il a donc été laissé à sa place.</translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation>%1 n&apos;a pas pu remplacer %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>SyncConflictsBox</name>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Cette version</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>L&apos;autre version</translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation>Les deux versions</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflits de synchronisation</translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation>Ces factures ont été modifiées sur deux ordinateurs avant d&apos;être de nouveau synchronisées. Choisissez la version à conserver&#xa0;; ce qui n&apos;est pas conservé va à la corbeille.</translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation>Facture inconnue %1</translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Cette version est illisible (%1), sa colonne est donc vide. Elle ne peut pas être conservée à la place d&apos;une version lisible.</translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>L&apos;autre version est illisible (%1), sa colonne est donc vide. Elle ne peut pas être conservée à la place d&apos;une version lisible.</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>Garder &amp;celle-ci</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Garder l&apos;&amp;autre</translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation>Garder les &amp;deux comme factures distinctes</translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation>&amp;Laisser tomber</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation>Icône de Duelark</translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation>Page web du produit</translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation>Page web de l&apos;éditeur</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation>Exporter l&apos;historique en &amp;CSV</translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation>Exporter le calendrier (.&amp;ics)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation>&amp;Garder réduit</translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation>&amp;Suivre les modifications des autres programmes</translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation>Tenir à jour un fichier &amp;calendrier</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation>Automatique (selon le système)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 1 facture non enregistrée</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 - %n facture non enregistrée</numerusform>
            <numerusform>%1 - %n factures non enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation>...est réduit ici</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation>Aujourd&apos;hui&#xa0;:</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Échéance aujourd&apos;hui</translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation>7 jours&#xa0;:</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Échéance sous 7 jours</translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation>14 jours&#xa0;:</translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation>Échéance sous 14 jours</translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation>30 jours&#xa0;:</translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation>Échéance sous 30 jours</translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation>Totaux à échéance&#xa0;:</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a total: %1 the period, %2 the amount</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>* includes amounts not yet received or projected</source>
        <extracomment>The legend of the mark on a total that holds an amount not yet certain</extracomment>
        <translation>* comprend des montants pas encore reçus ou prévisionnels</translation>
    </message>
    <message>
        <source>includes amounts not yet received or projected</source>
        <translation>comprend des montants pas encore reçus ou prévisionnels</translation>
    </message>
    <message>
        <source>Nothing falls due in this period.</source>
        <translation>Rien n&apos;arrive à échéance sur cette période.</translation>
    </message>
    <message>
        <source>no due date</source>
        <extracomment>A bill counted in a total without a due date</extracomment>
        <translation>sans échéance</translation>
    </message>
    <message>
        <source>(no payee)</source>
        <extracomment>A bill counted in a total that has no payee</extracomment>
        <translation>(sans bénéficiaire)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 * not yet received</source>
        <extracomment>One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2&#xa0;: %3 * pas encore reçu</translation>
    </message>
    <message>
        <source>%1, %2: %3 * projected</source>
        <extracomment>A later occurrence of a recurring bill that a total counts in advance</extracomment>
        <translation>%1, %2&#xa0;: %3 * prévisionnel</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation>%1 est un lien, ce qu&apos;une corbeille ne doit pas être</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation>%1 est sur un autre disque que le fichier</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 n&apos;est pas accessible en écriture&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 est inaccessible&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation>l&apos;espace libre de %1 est inconnu&#xa0;: %2</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>le disque de %1 est plein</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation>il n&apos;y a pas de dossier personnel où placer une corbeille</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation>la note de corbeille %1 ne peut pas être créée&#xa0;: %2</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation>la note de corbeille %1 ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation>%1 ne peut pas être déplacé dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation>la corbeille %1 contient trop de fichiers de ce nom</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
