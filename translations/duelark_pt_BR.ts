<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AmbiguousDateNotes</name>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: read as %4, not %5.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 and %5 the two days it may mean</extracomment>
        <translation>%1, chave %2, valor &quot;%3&quot;: lido como %4, não como %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: read as %5, not %6.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 and %6 the two days it may mean</extracomment>
        <translation>&quot;%1&quot; em %2, chave %3, valor &quot;%4&quot;: lido como %5, não como %6.</translation>
    </message>
</context>
<context>
    <name>Balloons</name>
    <message>
        <source>… and 1 more</source>
        <extracomment>the last line of a reminder balloon too small for all bills</extracomment>
        <translation>… e mais 1</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… e mais %n</numerusform>
            <numerusform>… e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillActions</name>
    <message>
        <source>Add &amp;New</source>
        <translation>&amp;Adicionar nova</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Excluir registro?</translation>
    </message>
    <message>
        <source>Delete record?

This bill cannot be moved to the trash, so the delete cannot be undone (%1).</source>
        <translation>Excluir registro?

Esta conta não pode ser movida para a lixeira, então a exclusão não poderá ser desfeita (%1).</translation>
    </message>
    <message>
        <source>The bill that could not be saved before is saved now.</source>
        <translation>A conta que antes não pôde ser salva agora está salva.</translation>
    </message>
    <message numerus="yes">
        <source>The %n bills that could not be saved before are saved now.</source>
        <translation>
            <numerusform>Agora está salva %n conta que antes não pôde ser salva.</numerusform>
            <numerusform>Agora estão salvas as %n contas que antes não puderam ser salvas.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo archive of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill archived last</extracomment>
        <translation>&amp;Desfazer arquivamento de %1</translation>
    </message>
    <message>
        <source>&amp;Undo delete of %1</source>
        <extracomment>Menu item; %1 is the payee of the bill deleted last</extracomment>
        <translation>&amp;Desfazer exclusão de %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>The next occurrence was changed since the archive. Delete it?</source>
        <translation>A próxima conta foi alterada depois do arquivamento. Excluí-la?</translation>
    </message>
    <message>
        <source>Abandon the changes to this bill that are not saved?</source>
        <translation>Descartar as alterações não salvas desta conta?</translation>
    </message>
</context>
<context>
    <name>BillBook</name>
    <message>
        <source>These bill files could not be read and were left untouched:</source>
        <translation>Estes arquivos de contas não puderam ser lidos e foram deixados como estavam:</translation>
    </message>
    <message>
        <source>These bills were loaded without a value that was ignored:</source>
        <translation>Estas contas foram carregadas, mas um dos seus dados foi ignorado:</translation>
    </message>
    <message>
        <source>These dates were read in your current regional format and could be meant the other way round:</source>
        <translation>Estas datas foram lidas no seu formato regional atual e talvez tenham sido escritas com o dia e o mês invertidos:</translation>
    </message>
    <message>
        <source>These history files could not be read and were left untouched:</source>
        <translation>Estes arquivos do histórico não puderam ser lidos e foram deixados como estavam:</translation>
    </message>
</context>
<context>
    <name>BillCardDelegate</name>
    <message>
        <source>No due date</source>
        <translation>Sem vencimento</translation>
    </message>
</context>
<context>
    <name>BillEditor</name>
    <message>
        <source>Due Date:</source>
        <translation>Vencimento:</translation>
    </message>
    <message>
        <source>Payee:</source>
        <translation>Favorecido:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Reminder:</source>
        <translation>Lembrete:</translation>
    </message>
    <message>
        <source>days before due date:</source>
        <translation>dias antes do vencimento:</translation>
    </message>
    <message>
        <source>notified on:</source>
        <translation>avisado em:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Tick box: the bill has arrived</extracomment>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Tick box: the bill is paid</extracomment>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Archive and Create next</source>
        <translation>Arquivar e criar a próxima</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>Button: moves the paid bill to the history</extracomment>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Archive the paid bill and create its next occurrence</source>
        <translation>Arquivar a conta paga e criar a próxima</translation>
    </message>
    <message>
        <source>Save the bill (%1)</source>
        <translation>Salvar a conta (%1)</translation>
    </message>
    <message>
        <source>Paid on:</source>
        <translation>Paga em:</translation>
    </message>
    <message>
        <source>Tick when the bill has arrived and its amount is known: the due totals then count this amount as certain, without the * of an estimate. Later dates of a recurring bill stay estimates.</source>
        <translation>Marque quando a conta chegar e o valor for conhecido: os totais a vencer passam a contar esse valor como certo, sem o * das estimativas. As datas seguintes de uma conta recorrente continuam sendo estimativas.</translation>
    </message>
</context>
<context>
    <name>BillExports</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to write to %1

%2</source>
        <extracomment>%1 file, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar em %1

%2</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Exportar histórico como CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%n values were not valid amounts or dates and are left empty.</source>
        <translation>
            <numerusform>%n dado não era um valor ou uma data válida e ficou vazio.</numerusform>
            <numerusform>%n dados não eram valores ou datas válidas e ficaram vazios.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n archived bills to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>Foi exportada %n conta arquivada para %1.</numerusform>
            <numerusform>Foram exportadas %n contas arquivadas para %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export calendar (.ics)</source>
        <translation>Exportar calendário (.ics)</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Arquivos iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>%n bills have no valid due date or amount and are left out.</source>
        <translation>
            <numerusform>%n conta não tem vencimento ou valor válido e ficou de fora.</numerusform>
            <numerusform>%n contas não têm vencimento ou valor válido e ficaram de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n due dates of the next 12 months to %1.</source>
        <extracomment>%1 file</extracomment>
        <translation>
            <numerusform>Foi exportado %n vencimento dos próximos 12 meses para %1.</numerusform>
            <numerusform>Foram exportados %n vencimentos dos próximos 12 meses para %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillFileListing</name>
    <message>
        <source>The folder %1 cannot be read: %2. Nothing in it was loaded, and it was left as it is.</source>
        <translation>Não é possível ler a pasta %1: %2. Nada dela foi carregado, e ela foi deixada como está.</translation>
    </message>
    <message>
        <source>this is no file, or a link, under a name that is not valid UTF-8 text</source>
        <translation>não é um arquivo, ou é um link, e o nome não é um texto UTF-8 válido</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the link points to %1, which does not exist</source>
        <translation>o link aponta para %1, que não existe</translation>
    </message>
    <message>
        <source>the link points to %1, outside the folder</source>
        <translation>o link aponta para %1, fora da pasta</translation>
    </message>
    <message>
        <source>the link points to %1, which is not a file</source>
        <translation>o link aponta para %1, que não é um arquivo</translation>
    </message>
</context>
<context>
    <name>BillFileProblem</name>
    <message>
        <source>&quot;%1&quot; in %2, key %3, value &quot;%4&quot;: %5. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 key, %4 value, %5 reason</extracomment>
        <translation>&quot;%1&quot; em %2, chave %3, valor &quot;%4&quot;: %5. Deixado como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3. Left as it is.</source>
        <extracomment>%1 payee, %2 file, %3 reason</extracomment>
        <translation>&quot;%1&quot; em %2: %3. Deixado como está.</translation>
    </message>
    <message>
        <source>%1, key %2, value &quot;%3&quot;: %4. Left as it is.</source>
        <extracomment>%1 file, %2 key, %3 value, %4 reason</extracomment>
        <translation>%1, chave %2, valor &quot;%3&quot;: %4. Deixado como está.</translation>
    </message>
    <message>
        <source>%1: %2. Left as it is.</source>
        <extracomment>%1 file, %2 reason</extracomment>
        <translation>%1: %2. Deixado como está.</translation>
    </message>
</context>
<context>
    <name>BillFileReader</name>
    <message>
        <source>the file is too large to be a bill file</source>
        <translation>o arquivo é grande demais para ser um arquivo de conta</translation>
    </message>
    <message>
        <source>the file does not hold text</source>
        <translation>o arquivo não contém texto</translation>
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
        <translation>Vencem em 7 dias</translation>
    </message>
    <message>
        <source>Not received</source>
        <extracomment>the view of the bill list that shows the bills not received yet</extracomment>
        <translation>Não recebidas</translation>
    </message>
</context>
<context>
    <name>BillListModel</name>
    <message>
        <source>due %1</source>
        <extracomment>Part of what a screen reader says for a card; %1 is the due date</extracomment>
        <translation>vence em %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <extracomment>Said on a card whose last save failed</extracomment>
        <translation>não salva</translation>
    </message>
</context>
<context>
    <name>BillListView</name>
    <message>
        <source>No bills yet. Press Add New (Ctrl+N) to add your first bill.</source>
        <translation>Ainda não há contas. Clique em Adicionar nova (Ctrl+N) para adicionar a primeira.</translation>
    </message>
    <message>
        <source>No bill matches the search or the chosen view.</source>
        <translation>Nenhuma conta corresponde à busca ou à visualização escolhida.</translation>
    </message>
</context>
<context>
    <name>BillNotifier</name>
    <message>
        <source>Mark paid</source>
        <translation>Marcar como paga</translation>
    </message>
    <message>
        <source>Snooze until tomorrow</source>
        <translation>Adiar até amanhã</translation>
    </message>
    <message>
        <source>Snooze 3 days</source>
        <translation>Adiar 3 dias</translation>
    </message>
    <message>
        <source>Snooze a week</source>
        <translation>Adiar uma semana</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>an action of a bill&apos;s notification: not announced again before tomorrow</extracomment>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>an action of a bill&apos;s notification: shows that bill in the window</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 archived</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 arquivada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message numerus="yes">
        <source>%n more bills due</source>
        <translation>
            <numerusform>Mais %n conta a vencer</numerusform>
            <numerusform>Mais %n contas a vencer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in all</source>
        <translation>%1 no total</translation>
    </message>
    <message numerus="yes">
        <source>%1 in all, %n of them overdue</source>
        <extracomment>%1 the sum of the amounts of the bills the summary counts</extracomment>
        <translation>
            <numerusform>%1 no total, %n delas vencida</numerusform>
            <numerusform>%1 no total, %n delas vencidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BillStore</name>
    <message>
        <source>not a day of the form yyyy-MM-dd, so the bill was loaded without it and is not snoozed</source>
        <translation>não é um dia no formato AAAA-MM-DD, então a conta foi carregada sem ele e não está adiada</translation>
    </message>
    <message>
        <source>This bill was archived on another machine, so it was not saved again. It is on the History page.</source>
        <translation>Esta conta foi arquivada em outro computador, então não foi salva de novo. Ela está na página Histórico.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2. Nothing was deleted.</source>
        <translation>Não foi possível mover &quot;%1&quot; para a lixeira: %2. Nada foi excluído.</translation>
    </message>
</context>
<context>
    <name>BillTables</name>
    <message>
        <source>Paid On</source>
        <translation>Data de pagamento</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>Column title: the due date</extracomment>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Column title: Y when the bill was received</extracomment>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>Column title: Y when the bill was paid</extracomment>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Todo mês</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>A cada 2 semanas</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>A cada 3 meses</translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation>A cada 6 meses</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Uma vez por ano</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todo mês</translation>
    </message>
</context>
<context>
    <name>BillUndo</name>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Não há nada para desfazer.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 is no longer in the history folder. Nothing was changed.</source>
        <translation>Não é possível desfazer o arquivamento de &quot;%1&quot;: o arquivo %2 não está mais na pasta do histórico. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: %2 is among the open bills already. Nothing was changed.</source>
        <translation>Não é possível desfazer o arquivamento de &quot;%1&quot;: %2 já está entre as contas em aberto. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; cannot be undone: its file %2 cannot be read (%3). Nothing was changed.</source>
        <translation>Não é possível desfazer o arquivamento de &quot;%1&quot;: o arquivo %2 não pode ser lido (%3). Nada foi alterado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2 is among the open bills already. Nothing was changed.</source>
        <translation>Não é possível recuperar &quot;%1&quot;: %2 já está entre as contas em aberto. Nada foi alterado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: its file is no longer in the trash. Nothing was changed.</source>
        <translation>Não é possível recuperar &quot;%1&quot;: o arquivo não está mais na lixeira. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>BillsPage</name>
    <message>
        <source>Add New</source>
        <translation>Adicionar nova</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the current bill</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add a new bill (%1)</source>
        <extracomment>%1 is the keyboard shortcut</extracomment>
        <translation>Adicionar uma nova conta (%1)</translation>
    </message>
    <message>
        <source>Delete the current bill (%1 in the list)</source>
        <extracomment>%1 is the key that deletes the current card of the list</extracomment>
        <translation>Excluir a conta atual (%1 na lista)</translation>
    </message>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search bills</source>
        <translation>Buscar contas</translation>
    </message>
    <message>
        <source>Finds bills by payee, notes or amount; Escape clears it</source>
        <translation>Busca contas por favorecido, notas ou valor; Esc limpa a busca</translation>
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
        <translation>Contas</translation>
    </message>
    <message>
        <source>Shown: 1 bill, total %1</source>
        <extracomment>%1 is the sum of the amounts of the bills shown</extracomment>
        <translation>Na lista: 1 conta, total %1</translation>
    </message>
    <message numerus="yes">
        <source>Shown: %n bills, total %1</source>
        <translation>
            <numerusform>Na lista: %n conta, total %1</numerusform>
            <numerusform>Na lista: %n contas, total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden by the chosen view — Show: %1 shows it</source>
        <extracomment>In the editor, when the view chosen under Show hides the current bill; %1 is the view that shows every bill (&quot;All&quot;)</extracomment>
        <translation>Oculta pela visualização escolhida — com Mostrar: %1, ela volta a aparecer</translation>
    </message>
    <message>
        <source>Hidden by the search — Escape in the Find box shows it</source>
        <extracomment>In the editor, when the search hides the current bill</extracomment>
        <translation>Oculta pela busca — com Esc na caixa Buscar, ela volta a aparecer</translation>
    </message>
</context>
<context>
    <name>BookQuestions</name>
    <message>
        <source>The bill &quot;%1&quot; was deleted on another machine or by another program.

Keep it?</source>
        <translation>A conta &quot;%1&quot; foi excluída em outro computador ou por outro programa.

Mantê-la?</translation>
    </message>
</context>
<context>
    <name>CalculatorExpression</name>
    <message>
        <source>Invalid expression</source>
        <translation>Expressão inválida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Número grande demais</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Expressão complexa demais</translation>
    </message>
</context>
<context>
    <name>CalculatorPopup</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abrir parêntese</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Fechar parêntese</translation>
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
        <translation>Mais</translation>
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
        <translation>Visor da calculadora</translation>
    </message>
</context>
<context>
    <name>DataFolderGate</name>
    <message>
        <source>not a plain name in the folder</source>
        <translation>não é um nome simples dentro da pasta</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>um link que não aponta para nada</translation>
    </message>
    <message>
        <source>a link to %1, outside the folder</source>
        <translation>um link para %1, fora da pasta</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>DataFolderPrompt</name>
    <message>
        <source>The folder %1 exists but cannot be read: %2.</source>
        <extracomment>%1 folder, %2 the system&apos;s reason</extracomment>
        <translation>A pasta %1 existe, mas não pode ser lida: %2.</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Select a folder to save data files</source>
        <translation>Selecione uma pasta para salvar os arquivos de dados</translation>
    </message>
    <message>
        <source>Select a folder to save history files</source>
        <translation>Selecione uma pasta para salvar os arquivos do histórico</translation>
    </message>
</context>
<context>
    <name>DbDateEdit</name>
    <message>
        <source>Type a date such as %1</source>
        <extracomment>%1 is an example date in the regional format</extracomment>
        <translation>Digite uma data como %1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
</context>
<context>
    <name>DbDropDownEdit</name>
    <message>
        <source>Open calendar</source>
        <translation>Abrir o calendário</translation>
    </message>
    <message>
        <source>Open calculator</source>
        <translation>Abrir a calculadora</translation>
    </message>
</context>
<context>
    <name>DbMemo</name>
    <message>
        <source>Longer than %1 characters: kept whole. You can shorten these notes, not add to them.</source>
        <translation>Mais de %1 caracteres: mantidas inteiras. Você pode encurtar estas notas, mas não aumentá-las.</translation>
    </message>
</context>
<context>
    <name>DbNumberEdit</name>
    <message>
        <source>Type an amount such as %1</source>
        <extracomment>%1 is an example amount in the regional format</extracomment>
        <translation>Digite um valor como %1</translation>
    </message>
</context>
<context>
    <name>EditMerge</name>
    <message>
        <source>This bill was archived on another machine. It is on the History page and will not be saved here again.</source>
        <translation>Esta conta foi arquivada em outro computador. Ela está na página Histórico e não será salva aqui de novo.</translation>
    </message>
    <message>
        <source>This bill was deleted elsewhere. Saving it asks whether to keep it.</source>
        <translation>Esta conta foi excluída em outro lugar. Ao salvá-la, você poderá escolher se quer mantê-la.</translation>
    </message>
    <message>
        <source>This bill was changed elsewhere. What you typed here is kept, and saving it merges the two.</source>
        <translation>Esta conta foi alterada em outro lugar. O que você digitou aqui é mantido, e ao salvá-la as duas versões são combinadas.</translation>
    </message>
</context>
<context>
    <name>EndWithUnsaved</name>
    <message>
        <source>This bill could not be saved. Its changes are only in this window and are lost when Duelark ends.</source>
        <translation>Esta conta não pôde ser salva. As alterações estão só nesta janela e serão perdidas quando o Duelark for fechado.</translation>
    </message>
    <message numerus="yes">
        <source>These %n bills could not be saved. Their changes are only in this window and are lost when Duelark ends.</source>
        <translation>
            <numerusform>%n conta não pôde ser salva. As alterações estão só nesta janela e serão perdidas quando o Duelark for fechado.</numerusform>
            <numerusform>Estas %n contas não puderam ser salvas. As alterações estão só nesta janela e serão perdidas quando o Duelark for fechado.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>Salvar em &amp;outro lugar...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Sair sem salvar</translation>
    </message>
    <message>
        <source>Select a folder to save the bills in</source>
        <translation>Selecione uma pasta para salvar as contas</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>A bill file is never replaced by an export; choose another name.</source>
        <translation>Uma exportação nunca substitui um arquivo de conta; escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; não é um número inteiro válido para o campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value for field &apos;%2&apos;</source>
        <translation>&apos;%1&apos; não é um número decimal válido para o campo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date</source>
        <translation>&apos;%1&apos; não é uma data válida</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; não é uma data e hora válidas</translation>
    </message>
</context>
<context>
    <name>FolderFollower</name>
    <message>
        <source>The folder %1 cannot be read. Changes made there are followed again once it is back.</source>
        <translation>Não é possível ler a pasta %1. As alterações feitas nela voltarão a ser acompanhadas quando ela estiver disponível de novo.</translation>
    </message>
    <message>
        <source>The folder %1 is back; its changes are followed again.</source>
        <translation>A pasta %1 está disponível de novo; as alterações nela voltaram a ser acompanhadas.</translation>
    </message>
</context>
<context>
    <name>HistoryGrid</name>
    <message>
        <source>Delete record?</source>
        <translation>Excluir registro?</translation>
    </message>
    <message>
        <source>Delete all selected records?</source>
        <translation>Excluir todos os registros selecionados?</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>History</source>
        <extracomment>The grid of archived bills</extracomment>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>HistorySummaryView</name>
    <message>
        <source>Paid</source>
        <extracomment>The amount paid, in the chart of the months</extracomment>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Paid per month</source>
        <translation>Pago por mês</translation>
    </message>
    <message>
        <source>%1, chart</source>
        <extracomment>The chart&apos;s name for a screen reader; %1 is &quot;Paid per month&quot;</extracomment>
        <translation>%1, gráfico</translation>
    </message>
    <message>
        <source>The same figures are in the table &quot;%1&quot; beside it</source>
        <extracomment>%1 is the name of the table, &quot;Paid per month&quot;</extracomment>
        <translation>Os mesmos números estão na tabela &quot;%1&quot; ao lado</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column titles of the table of the months</extracomment>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Top payees</source>
        <translation>Principais favorecidos</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Favorecido</translation>
    </message>
    <message>
        <source>&amp;Top payees:</source>
        <translation>&amp;Principais favorecidos:</translation>
    </message>
    <message>
        <source>This year so far: %1
Last year: %2</source>
        <translation>Este ano até agora: %1
Ano passado: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Yes</source>
        <extracomment>History grid cell: the bill was received / was paid</extracomment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>History grid cell: the bill was not received / not paid</extracomment>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>LoginAndLeadChoices</name>
    <message>
        <source>&amp;Start at login</source>
        <translation>Abrir ao iniciar a &amp;sessão</translation>
    </message>
    <message>
        <source>&amp;Reminders of new bills start</source>
        <translation>&amp;Lembretes de novas contas</translation>
    </message>
    <message>
        <source>1 day before the due date</source>
        <translation>1 dia antes do vencimento</translation>
    </message>
    <message numerus="yes">
        <source>%n days before the due date</source>
        <translation>
            <numerusform>%n dia antes do vencimento</numerusform>
            <numerusform>%n dias antes do vencimento</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>ReminderPresenter</name>
    <message>
        <source>That notification is out of date: its bill was archived, deleted or snoozed since. Nothing was done.</source>
        <translation>Essa notificação está desatualizada: desde então, a conta foi arquivada, excluída ou adiada. Nada foi feito.</translation>
    </message>
    <message>
        <source>Pay your bills!</source>
        <translation>Pague suas contas!</translation>
    </message>
    <message>
        <source>That bill is no longer among the open bills (archived or deleted meanwhile). Nothing was done.</source>
        <translation>Essa conta não está mais entre as contas em aberto (foi arquivada ou excluída nesse meio-tempo). Nada foi feito.</translation>
    </message>
    <message>
        <source>That archive can no longer be undone from here. Nothing was done.</source>
        <translation>Esse arquivamento não pode mais ser desfeito daqui. Nada foi feito.</translation>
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
        <translation>Uma conta</translation>
    </message>
    <message>
        <source>%1 has no due date</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 não tem vencimento</translation>
    </message>
    <message>
        <source>%1 is due today</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 vence hoje</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 vence amanhã</translation>
    </message>
    <message numerus="yes">
        <source>%1 is due in %n days</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 vence em %n dia</numerusform>
            <numerusform>%1 vence em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is 1 day overdue</source>
        <extracomment>%1 payee</extracomment>
        <translation>%1 venceu há 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n days overdue</source>
        <extracomment>%1 payee; always two days or more</extracomment>
        <translation>
            <numerusform>%1 venceu há %n dia</numerusform>
            <numerusform>%1 venceu há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has been overdue since %2</source>
        <extracomment>%1 payee, %2 due date</extracomment>
        <translation>%1: vencida desde %2</translation>
    </message>
    <message>
        <source>%1, counted as overdue</source>
        <extracomment>%1 amount of a bill without a due date</extracomment>
        <translation>%1, considerado vencido</translation>
    </message>
    <message>
        <source>%1 was due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 venceu em %2</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <extracomment>%1 amount, %2 due date</extracomment>
        <translation>%1 vence em %2</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>the lock file could not be made</source>
        <translation>não foi possível criar o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>%1 is there and is not a socket</source>
        <translation>%1 existe e não é um socket</translation>
    </message>
    <message>
        <source>the socket %1 cannot be made: %2</source>
        <translation>não é possível criar o socket %1: %2</translation>
    </message>
    <message>
        <source>%1 is there and is not a file</source>
        <translation>%1 existe e não é um arquivo</translation>
    </message>
    <message>
        <source>%1 cannot start: the folder %2, where it keeps the lock that lets only one copy run, cannot be used: %3.</source>
        <extracomment>%1 program name, %2 folder, %3 the reason</extracomment>
        <translation>O %1 não pode ser iniciado: não é possível usar a pasta %2, onde fica o bloqueio que permite executar só uma cópia: %3.</translation>
    </message>
</context>
<context>
    <name>SnoozeNote</name>
    <message>
        <source>&amp;Remind again</source>
        <translation>&amp;Lembrar de novo</translation>
    </message>
    <message>
        <source>Clear the snooze: the bill is announced at the next check</source>
        <translation>Cancelar o adiamento: a conta será lembrada na próxima verificação</translation>
    </message>
    <message>
        <source>snoozed until %1</source>
        <extracomment>%1 is the day from which the bill is announced again</extracomment>
        <translation>adiada até %1</translation>
    </message>
    <message>
        <source>Remind again, %1</source>
        <extracomment>What a screen reader says for the button; %1 is the line &quot;snoozed until ...&quot;</extracomment>
        <translation>Lembrar de novo, %1</translation>
    </message>
</context>
<context>
    <name>StatusMark</name>
    <message>
        <source>No due date: counted as overdue</source>
        <extracomment>Why a bill without a due date is shown as overdue</extracomment>
        <translation>Sem vencimento: considerada vencida</translation>
    </message>
    <message>
        <source>Overdue since %1</source>
        <extracomment>%1 is the due date of an unpaid bill</extracomment>
        <translation>Vencida desde %1</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vence hoje</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Vence amanhã</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Vence em %n dia</numerusform>
            <numerusform>Vence em %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncConflicts</name>
    <message>
        <source>%1 was not changed: that choice would give up the version that can be read for one that cannot.</source>
        <translation>%1 não foi alterado: essa escolha trocaria a versão que pode ser lida por uma que não pode.</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2: %3</source>
        <translation>Não foi possível renomear %1 para %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash (%2), so it was left where it is.</source>
        <translation>Não foi possível mover %1 para a lixeira (%2), então ele foi deixado onde está.</translation>
    </message>
    <message>
        <source>%1 could not take the place of %2: %3</source>
        <translation>%1 não pôde substituir %2: %3</translation>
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
        <translation>Esta versão</translation>
    </message>
    <message>
        <source>The other version</source>
        <translation>A outra versão</translation>
    </message>
    <message>
        <source>Both versions</source>
        <translation>As duas versões</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Conflitos de sincronização</translation>
    </message>
    <message>
        <source>These bills were changed on two machines before they were in step again. Choose which version to keep; what is not kept goes to the trash.</source>
        <translation>Estas contas foram alteradas em dois computadores antes de serem sincronizadas de novo. Escolha qual versão manter; o que não for mantido vai para a lixeira.</translation>
    </message>
    <message>
        <source>Unknown bill %1</source>
        <extracomment>%1 payee or file name of a bill that is no longer on this machine</extracomment>
        <translation>Conta desconhecida %1</translation>
    </message>
    <message>
        <source>This version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>Esta versão não pode ser lida (%1), então a coluna dela está vazia. Ela não pode ser mantida no lugar de uma versão que pode ser lida.</translation>
    </message>
    <message>
        <source>The other version cannot be read (%1), so its column is empty. It cannot be kept in place of a version that can be read.</source>
        <extracomment>%1 the reason</extracomment>
        <translation>A outra versão não pode ser lida (%1), então a coluna dela está vazia. Ela não pode ser mantida no lugar de uma versão que pode ser lida.</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>Manter &amp;esta</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Manter a &amp;outra</translation>
    </message>
    <message>
        <source>Keep &amp;both as separate bills</source>
        <translation>Manter am&amp;bas como contas separadas</translation>
    </message>
    <message>
        <source>Let it &amp;go</source>
        <translation>&amp;Descartá-la</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Mais &amp;tarde</translation>
    </message>
</context>
<context>
    <name>TVormelTranslator</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Duelark icon</source>
        <translation>Ícone do Duelark</translation>
    </message>
    <message>
        <source>Product web page</source>
        <translation>Página do produto na web</translation>
    </message>
    <message>
        <source>Maker web page</source>
        <translation>Página dos desenvolvedores na web</translation>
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
        <translation>Contas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Export history as &amp;CSV</source>
        <translation>Exportar histórico como &amp;CSV</translation>
    </message>
    <message>
        <source>Export calendar (.&amp;ics)</source>
        <translation>Exportar calendário (.&amp;ics)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Keep minimized</source>
        <translation>&amp;Manter minimizado</translation>
    </message>
    <message>
        <source>&amp;Follow changes from other programs</source>
        <translation>&amp;Acompanhar alterações de outros programas</translation>
    </message>
    <message>
        <source>Keep a &amp;calendar file</source>
        <translation>Manter um arquivo de &amp;calendário</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Automatic (from the system)</source>
        <translation>Automático (do sistema)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>%1 - 1 bill not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - 1 conta não salva</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n bills not saved</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 - %n conta não salva</numerusform>
            <numerusform>%1 - %n contas não salvas</numerusform>
        </translation>
    </message>
    <message>
        <source>...is minimized here</source>
        <translation>...está minimizado aqui</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>Today:</source>
        <translation>Hoje:</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vencem hoje</translation>
    </message>
    <message>
        <source>7 days:</source>
        <translation>7 dias:</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Vencem em 7 dias</translation>
    </message>
    <message>
        <source>14 days:</source>
        <translation>14 dias:</translation>
    </message>
    <message>
        <source>Due within 14 days</source>
        <translation>Vencem em 14 dias</translation>
    </message>
    <message>
        <source>30 days:</source>
        <translation>30 dias:</translation>
    </message>
    <message>
        <source>Due within 30 days</source>
        <translation>Vencem em 30 dias</translation>
    </message>
    <message>
        <source>Due Totals within:</source>
        <translation>Totais a vencer em:</translation>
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
        <translation>* inclui valores ainda não recebidos ou previstos</translation>
    </message>
    <message>
        <source>includes amounts not yet received or projected</source>
        <translation>inclui valores ainda não recebidos ou previstos</translation>
    </message>
    <message>
        <source>Nothing falls due in this period.</source>
        <translation>Nada vence neste período.</translation>
    </message>
    <message>
        <source>no due date</source>
        <extracomment>A bill counted in a total without a due date</extracomment>
        <translation>sem vencimento</translation>
    </message>
    <message>
        <source>(no payee)</source>
        <extracomment>A bill counted in a total that has no payee</extracomment>
        <translation>(sem favorecido)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>One amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 * not yet received</source>
        <extracomment>One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount</extracomment>
        <translation>%1, %2: %3 * ainda não recebido</translation>
    </message>
    <message>
        <source>%1, %2: %3 * projected</source>
        <extracomment>A later occurrence of a recurring bill that a total counts in advance</extracomment>
        <translation>%1, %2: %3 * previsto</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>%1 is a link, which a trash must not be</source>
        <translation>%1 é um link, e uma lixeira não pode ser um link</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 is on another disk than the file</source>
        <translation>%1 não está no mesmo disco que o arquivo</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>não é possível acessar %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>the free space of %1 is not known: %2</source>
        <translation>o espaço livre de %1 é desconhecido: %2</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>o disco de %1 está cheio</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>there is no home folder to keep a trash in</source>
        <translation>não há uma pasta pessoal onde manter a lixeira</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be made: %2</source>
        <translation>não é possível criar a nota da lixeira %1: %2</translation>
    </message>
    <message>
        <source>the trash&apos;s note %1 cannot be written: %2</source>
        <translation>não é possível gravar a nota da lixeira %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved into %2: %3</source>
        <translation>não é possível mover %1 para %2: %3</translation>
    </message>
    <message>
        <source>the trash %1 holds too many files of that name</source>
        <translation>a lixeira %1 tem arquivos demais com esse nome</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Show Main Window</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the tray menu item that ends the program</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
</TS>
